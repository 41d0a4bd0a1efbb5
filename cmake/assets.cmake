# The target `assets` leaves the pictures and sounds next to the executables.
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/* ${PROJECT_SOURCE_DIR}/tools/assets/*.py)
list(FILTER asset_sources EXCLUDE REGEX "__pycache__")

# Debian's own Python, because that is the one which sees Debian's Python packages.
set(WAVORA_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that builds the assets")

add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/assets/pictures.json
    COMMAND ${WAVORA_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/assets/build.py ${PROJECT_BINARY_DIR}/assets
    DEPENDS ${asset_sources}
    COMMENT "Building the pictures and sounds"
    VERBATIM)
add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets/pictures.json)
