#pragma once

/// The receptionist's explanations in the back yard.
namespace YardGuide {

/// For a decoration that has just been bought: leads the player to a first use of the well, or of the first machine.
void Introduce(int group);

}  // namespace YardGuide
