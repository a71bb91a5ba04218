/*
 * Runs the window and the gamepad input against real system parts: a private X server with xdotool
 * for clicks and keys, and SDL's virtual joystick for the pad. The window tests report through the
 * exit code of a child process, while the gamepad test stays in the test process and pumps SDL
 * events by hand.
 */
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/app/screen.h"
#include "engine/app/sdl_input.h"
#include "engine/app/window.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

// An X server of its own, for as long as it exists.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    std::array<int, 2> ready{};
    EXPECT_EQ(pipe(ready.data()), 0);
    // Built before the fork, so the child has little to do before it becomes the server.
    const std::string descriptor = std::to_string(ready[1]);
    _server = fork();
    if (_server == 0) {
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
             "tcp", nullptr);
      // Reached when exec fails; it leaves without running the exit handlers copied from the
      // parent.
      _exit(1);
    }
    // With the parent's write end closed, the read below ends if the server dies, instead of
    // waiting forever.
    close(ready[1]);
    std::string number;
    // The server writes its display number and a newline once it is ready, so this loop also waits
    // for startup.
    for (char digit; read(ready[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ready[0]);
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(_server, SIGTERM);
    // Reaps the child, so that no zombie process is left.
    waitpid(_server, nullptr, 0);
  }

 private:
  pid_t _server;
};

// A window needs SDL to itself, so each of these runs in a process of its own.
class WindowDeathTest : public SceneTest {
 protected:
  // In this style the child starts the test binary afresh and runs the test again up to the death
  // statement, so the setup above that statement happens there too.
  WindowDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Quits with 7 once its button has been clicked, and after that Escape pressed.
void AwaitClickAndKey() {
  Object& button = Instantiate("Corner", Scene().Root().Child("Canvas"));
  // Cancel is connected inside the click handler, so an Escape without a click before it cannot
  // produce 7.
  button.Get<Button>().OnClick.Connect(
      button, [&button] { Input().OnCancel.Connect(button, [] { Screen().Quit(7); }); });
  // Ends the process with 2 if the input never arrives, since a failure in the background command
  // goes unseen.
  CallLater(60, {button, [] { Screen().Quit(2); }});
  CallLater(0.3f, {button, [] {
                     // The trailing & lets system return at once; the main loop must keep running
                     // to receive the events. Code 3 therefore means that the shell could not be
                     // started.
                     const char* command =
                         "w=$(xdotool search --sync --name Clickable) && xdotool mousemove --window $w 40 20 "
                         "windowfocus --sync $w sleep 0.5 click 1 sleep 0.5 key Escape &";
                     if (std::system(command) != 0) Screen().Quit(3);
                   }});
}

TEST_F(WindowDeathTest, ARealWindowTakesARealClickAndKey) {
  AddAsset("templates/Corner.xml", R"(<Button anchor="top-left"/>)");
  const auto run = [] {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Declared before the window runs, so the server outlives it. It stops when run returns,
    // before EndProcess ends the process.
    const VirtualDisplay display;
    return RunInWindow({.title = "Clickable"}, AwaitClickAndKey);
  };
  EXPECT_EXIT(EndProcess(run()), testing::ExitedWithCode(7), "");
}

TEST_F(WindowDeathTest, WithNoDisplayItSaysSo) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
    unsetenv(name);
  EXPECT_EXIT(EndProcess(RunInWindow({}, [] { Screen().Quit(); })), testing::ExitedWithCode(1), "no display");
}

using GamepadTest = SceneTest;

TEST_F(GamepadTest, AVirtualGamepadNavigatesSubmitsAndCancels) {
  std::vector<std::string> actions;
  const Tracked owner;
  Input().OnNavigate.Connect(owner, [&](const InputAction& action) {
    // Adding 0 turns a negative zero into a plain one, which would otherwise print as "-0".
    actions.push_back(
        fmt::format("Navigate {} {} {}", action.control, action.direction.x + 0, action.direction.y + 0));
  });
  Input().OnSubmit.Connect(owner, [&] { actions.push_back("Submit"); });
  Input().OnCancel.Connect(owner, [&] { actions.push_back("Cancel"); });

  // There is no focused window here, and SDL would drop joystick events without this hint.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  {
    // The scope ends the input object before the pad is closed and the subsystem shut down.
    SdlInput sdl;
    const auto pump = [&] {
      for (SDL_Event event; SDL_PollEvent(&event);) sdl.Handle(event);
      Frames();
    };
    pump();
    for (const int button :
         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}) {
      for (const Uint8 state : {Uint8{SDL_PRESSED}, Uint8{SDL_RELEASED}}) {
        // Each state gets its own pump, so a press and its release arrive in separate frames.
        SDL_JoystickSetVirtualButton(pad, button, state);
        pump();
      }
    }
    // Up is negative on SDL's axis but positive in the action. The second value tilts the stick
    // further without returning to the centre, so it must not navigate again.
    for (const Sint16 tilt : {Sint16{-25000}, Sint16{-32000}}) {
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, tilt);
      pump();
    }
  }
  SDL_JoystickClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);

  EXPECT_THAT(actions, ElementsAre("Navigate dpad -1 0", "Submit", "Cancel", "Navigate leftStick 0 1"));
  EXPECT_EQ(Input().Scheme(), ControlScheme::Gamepad);
}

}  // namespace
}  // namespace velkaro
