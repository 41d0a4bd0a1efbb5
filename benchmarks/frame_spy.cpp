// Preloaded into a program under measurement, so that the program itself stays as it is shipped. It
// writes a byte to standard output for each frame shown, and taps about the middle of the screen.

#include <SDL.h>
#include <dlfcn.h>
#include <initializer_list>
#include <unistd.h>

namespace {

constexpr int framesBetweenTaps = 5;

void tap(int count) {
    // Steps of these fractions spread evenly over a square.
    const auto spread = [count](double step) {
        return static_cast<float>(0.2 + 0.6 * SDL_fmod(count * step, 1));
    };
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event event{.tfinger = {.type = type, .touchId = 1, .x = spread(0.7549), .y = spread(0.5698)}};
        SDL_PushEvent(&event);
    }
}

} // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static int frame = 0; // It stands in for a C function, and so has nowhere else to count.
    present(renderer);
    if (write(STDOUT_FILENO, ".", 1) == 1 && ++frame % framesBetweenTaps == 0) {
        tap(frame / framesBetweenTaps);
    }
}
