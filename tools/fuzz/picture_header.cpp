// The size that a picture's header claims, which decides whether the picture is decoded at all.

#include "platform/picture_header.hpp"
#include "bench.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)declaredSize(fuzz::bytesOf(data, size));
    return 0;
}
