#pragma once

namespace velkaro {

// Ties the floors of the game together: behaviours, strategies, and the labels' words. It starts nothing.
void RegisterGame();

// Registers everything and asks for the boot scene, whose `GameApp` takes it from there in the next frames.
void StartGame();

}  // namespace velkaro
