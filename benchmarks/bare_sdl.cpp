// The yardstick: the least that an SDL program can do to show one picture on the full screen.

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    SDL_DisplayMode screen;
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDesktopDisplayMode(0, &screen) != 0) {
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("", 0, 0, screen.w, screen.h, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    while (picture != nullptr && !SDL_QuitRequested()) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_Quit();
}
