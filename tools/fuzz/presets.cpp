// A controller preset file, such as "control/control_presets_tvos.json", and the look-ups that use it.

#include "control/presets.hpp"
#include "bench.hpp"
#include "engine/files.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PresetMap presets(Folder("/"), fuzz::scratchFile("presets.json", fuzz::bytesOf(data, size)));
    (void)presets.presetForKeyboard();
    (void)presets.presetFortvOS();
    (void)presets.presetForDevice({.descriptor = "Gamepad 2", .displayName = "Gamepad"});
    (void)presets.presetForDevice({.descriptor = "Gamepad 3", .displayName = "Microsoft X-Box 360 pad"});
    return 0;
}
