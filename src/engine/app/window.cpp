/*
 * Opens the SDL window and renderer, drives the frame loop and shuts everything down in order.
 * Each pass of the loop reads events, steps the game, draws and then waits out the rest of the
 * frame. Window and game talk through the shared ScreenState: the window reports its size there
 * and listens for requests to change it. RunInWindow wraps all this, turning exceptions into an
 * error exit.
 */
#include "engine/app/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/app/device.h"
#include "engine/app/frame_loop.h"
#include "engine/app/screen.h"
#include "engine/app/sdl_input.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/scene_drawing.h"

namespace velkaro {
namespace {

using Seconds = std::chrono::duration<float>;

// After a hitch the game goes on from where it was, rather than leaping.
constexpr float kLongestFrame = 0.1f;
// For when nothing else holds the loop back.
constexpr int kHighestFrameRate = 240;
constexpr glm::ivec2 kSmallestWindow{640, 360};

class Window : public Tracked {
 public:
  explicit Window(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // IsUnseen may run only after SDL_Init has succeeded, because until then the driver name is
    // null and cannot become a string_view.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || IsUnseen())
      throw Error("There is no display to open a window on. {}", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
      LogWarning("Gamepads will not work: {}", SDL_GetError());

    SDL_DisplayMode display{};
    SDL_GetDesktopDisplayMode(0, &display);
    Screen().SetDisplaySize({display.w, display.h});
    // At most the reference size, and otherwise 85% of what fits the display: 1920 by 1080 gives a
    // window of 1632 by 918, while 2560 by 1440 gives the full 1920 by 1080.
    const glm::ivec2 size = kReferenceSize * std::min(1.0f, 0.85f * std::min(display.w / kReferenceSize.x,
                                                                             display.h / kReferenceSize.y));
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) throw Error("No window can be opened: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
    OpenRenderer();
    if (!options.icon.empty()) SetIcon(Picture::Load(options.icon));
    SDL_StopTextInput();

    Screen().OnResolutionAsked.Connect(this, &Window::SetResolution);
    Input().OnWarpAsked.Connect(this, &Window::Warp);
    ReportSize();
  }

  void Run() {
    auto last = std::chrono::steady_clock::now();
    while (!Screen().IsQuitting()) {
      const auto now = std::chrono::steady_clock::now();
      ReadEvents();
      // The exchange also makes this frame's start the next one's reference. A pause of 2 seconds
      // still steps the game by only 0.1.
      StepFrame(std::min(Seconds(now - std::exchange(last, now)).count(), kLongestFrame));
      Draw();
      // The wait counts from the frame's start, so work already done is part of it. A cap of 60
      // sleeps until about 16.2 ms after `now`, and a frame that took longer does not sleep.
      const int cap = Screen().FrameRateCap() > 0 ? Screen().FrameRateCap() : kHighestFrameRate;
      // A little short, so that a cap at the display's own rate never misses a refresh.
      std::this_thread::sleep_until(now + Seconds(0.97f / static_cast<float>(cap)));
    }
  }

 private:
  // SDL falls back on these drivers when it finds no display.
  static bool IsUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so it is accepted even though nothing can
    // be seen.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
  }

  void OpenRenderer() {
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) {
      LogWarning("OpenGL is not available ({}), so drawing will be slow", SDL_GetError());
      _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) throw Error("Nothing can be drawn: {}", SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    Device().graphics = info.name;
    Service<Graphics>().UseRenderer(_renderer);
  }

  void SetIcon(const Picture& picture) {
    constexpr int kSize = 128;
    Bitmap bitmap = picture.Rasterise({kSize, kSize}, Picture::Look::Plain);
    // The surface borrows the bitmap's pixels rather than copying them, so the bitmap must outlive
    // it. A row is kSize * 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), kSize, kSize, 32,
                                                              kSize * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
  }

  // Full screen ignores the size and leaves _windowedSize alone, as the size to go back to. In a
  // window each side is raised to the minimum separately: 500 by 900 becomes 640 by 900.
  void SetResolution(glm::ivec2 size, bool fullScreen) {
    SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (fullScreen) return;
    _windowedSize = glm::max(size, kSmallestWindow);
    SDL_SetWindowSize(_window, _windowedSize.x, _windowedSize.y);
    SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }

  void Warp(Vec2 position) {
    // Undoes what the input side does to mouse positions: at 2 pixels per point and a height of
    // 1080, y 880 becomes point 100.
    const glm::ivec2 point = glm::round(Vec2(position.x, Screen().Size().y - position.y) / _pixelsPerPoint);
    SDL_WarpMouseInWindow(_window, point.x, point.y);
  }

  // Called every frame instead of waiting for resize events; SetActualSize raises its signal only
  // when the size differs.
  void ReportSize() {
    glm::ivec2 pixels;
    glm::ivec2 points;
    SDL_GetRendererOutputSize(_renderer, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window, &points.x, &points.y);
    _pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(points.x);
    // In full screen the window is as large as the display, which must not replace the size to
    // return to.
    if (!Screen().IsFullScreen()) _windowedSize = points;
    Screen().SetActualSize(pixels);
  }

  static bool SwitchesFullScreen(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    // Repeats are left out, or holding the key would flip the mode again and again.
    return event.type == SDL_KEYDOWN && !event.key.repeat &&
           (key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT)));
  }

  void ReadEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) {
        Screen().Quit();
      } else if (SwitchesFullScreen(event)) {
        Screen().SwitchFullScreen(_windowedSize);
      } else {
        _input.Handle(event, _pixelsPerPoint);
      }
    }
    ReportSize();
    SDL_ShowCursor(Screen().IsPointerVisible() ? SDL_ENABLE : SDL_DISABLE);
    // An input method would swallow the keys that navigate.
    if (Input().IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE))
      Input().IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  void Draw() {
    // A minimised window presents nothing, so the sleep in Run alone paces the loop, while the
    // game keeps stepping.
    if (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) return;
    Graphics& graphics = Service<Graphics>();
    graphics.BeginFrame(Screen().Size(), kScreenGround);
    Guarded(DrawScreen);
    graphics.EndFrame();
    SDL_RenderPresent(_renderer);
  }

  // SDL owns these until it quits.
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SdlInput _input;
  glm::ivec2 _windowedSize{0};
  float _pixelsPerPoint = 1;
};

}  // namespace

// An exception from the window, the sound, `start` or a frame ends up as a fatal error with exit
// code 1. The Window is gone by the end of the try block, which closes its gamepads before
// SDL_Quit.
int RunInWindow(const WindowOptions& options, const std::function<void()>& start) {
  bool hasWindow = false;
  try {
    Window window(options);
    hasWindow = true;
    Mixer().OpenDevice();
    RegisterEngineBehaviours();
    start();
    window.Run();
  } catch (const std::exception& error) {
    Screen().QuitWithError(error.what());
  }

  // Both are copied out now, because ResetServices below discards the ScreenState that holds them.
  const int exitCode = Screen().ExitCode();
  const std::string failure = Screen().FatalError();
  ResetServices();
  // If the window never opened, no box is tried and the message is only in the log.
  if (hasWindow && !failure.empty())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options.title.c_str(), failure.c_str(), nullptr);
  SDL_Quit();
  return exitCode;
}

}  // namespace velkaro
