#pragma once
// The corner's three sound choices. "Music off" is what the game's sound
// button does ("soundState"). "All sound off" ("parentsAllSoundOff") also
// mutes the audio engine, so no effect and no voice is heard in any screen,
// and the music stays silent even if the sound button is pressed; it lasts
// across restarts (applied at launch).

class Music;

namespace parents {

enum class Sound { All, MusicOff, Nothing };

// The choice as the store holds it.
Sound storedSound();
// Makes it so, through `music` for the music.
void chooseSound(Sound sound, Music& music);
// At launch: mutes the audio engine when all sound is off. Writes nothing.
void applyStoredSound();

}  // namespace parents
