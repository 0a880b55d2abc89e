// The refusal tone through SDL audio: a square wave like the PC speaker's, queued in
// one piece on a device that is open only while it sounds (an open SDL device keeps a
// thread busy feeding silence).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tarvone {

// One tone of hertz for milliseconds at rate samples per second: +amplitude for the
// first half of every period, -amplitude for the second.
std::vector<std::int16_t> SquareWave(unsigned hertz, unsigned milliseconds, int rate,
                                     std::int16_t amplitude);

// Plays the tone and returns once it has played out. wait(microseconds) must wait that
// long while looking after the window. With no audio device it only waits the tone's
// length; audio never stops the program.
void PlayTone(unsigned hertz, unsigned milliseconds,
              const std::function<void(std::uint64_t)>& wait);

// Closes the audio subsystem if a tone opened it.
void ShutDownAudio();

}  // namespace tarvone
