# The target `assets` leaves the pictures and sounds next to the executables.
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/* ${PROJECT_SOURCE_DIR}/tools/assets/*.py)
list(FILTER asset_sources EXCLUDE REGEX "__pycache__")

# A source that is added or removed makes the glob configure again, but a removed one leaves every
# remaining dependency older than the output. So the list itself is a dependency too: this file changes,
# and so makes the assets stale, exactly when a source comes or goes.
list(JOIN asset_sources "\n" asset_list)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/asset_sources.txt CONTENT "${asset_list}\n" @ONLY)

# Debian's own Python, because that is the one which sees Debian's Python packages.
set(WAVORA_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that builds the assets")

# It runs for half a minute from scratch, so it has the terminal, where it tells how far it has got.
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/assets/pictures.json
    COMMAND ${WAVORA_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/assets/build.py ${PROJECT_BINARY_DIR}/assets
    DEPENDS ${asset_sources} ${PROJECT_BINARY_DIR}/asset_sources.txt
    COMMENT "Building the pictures and sounds"
    USES_TERMINAL
    VERBATIM)
add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets/pictures.json)
