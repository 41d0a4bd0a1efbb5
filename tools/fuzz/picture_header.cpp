// What a picture's header claims, and the look at its structure that decides whether it is decoded at all.

#include "platform/picture_header.hpp"
#include "bench.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    (void)declaredSize(bytes);
    (void)structureFault(bytes);
    return 0;
}
