#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace tarvone {

namespace {

constexpr int kRate = 44100;
constexpr std::int16_t kAmplitude = 6000;  // well below full scale: a beep, not a blast

enum class AudioState { Untried, Ready, Failed };
AudioState g_state = AudioState::Untried;

#ifdef __linux__
void NoAlsaLine(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card libasound writes lines of its own to stderr ("ALSA lib
// confmisc.c:855:(parse_card) cannot find card '0'", eight of them) when SDL tries it,
// and the program goes on without the tone either way. SDL loads libasound itself, by
// the same name: its error handler, set here first, is the one SDL's calls meet. The
// library stays loaded, the handler with it.
void QuietAlsa() {
#ifdef __linux__
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(&NoAlsaLine);
#endif
}

bool AudioReady() {
  if (g_state == AudioState::Untried) {
    QuietAlsa();
    g_state = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? AudioState::Ready : AudioState::Failed;
  }
  return g_state == AudioState::Ready;
}

// Closes the device however the wait ends (a user break throws).
struct OpenDevice {
  SDL_AudioDeviceID id = 0;
  ~OpenDevice() {
    if (id != 0) SDL_CloseAudioDevice(id);
  }
};

}  // namespace

std::vector<std::int16_t> SquareWave(unsigned hertz, unsigned milliseconds, int rate,
                                     std::int16_t amplitude) {
  const std::uint64_t count = static_cast<std::uint64_t>(rate) * milliseconds / 1000;
  std::vector<std::int16_t> samples(count);
  // Phase in units of 1 / (2 * rate) periods, kept in whole numbers so the edges do not
  // drift over the tone.
  for (std::uint64_t n = 0; n < count; ++n) {
    const std::uint64_t halfPeriods = 2 * n * hertz / static_cast<std::uint64_t>(rate);
    samples[n] = (halfPeriods % 2 == 0) ? amplitude : static_cast<std::int16_t>(-amplitude);
  }
  return samples;
}

void PlayTone(unsigned hertz, unsigned milliseconds,
              const std::function<void(std::uint64_t)>& wait) {
  const std::uint64_t toneMicros = static_cast<std::uint64_t>(milliseconds) * 1000;
  OpenDevice device;
  SDL_AudioSpec have{};
  if (AudioReady()) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    device.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  if (device.id == 0) {
    wait(toneMicros);
    return;
  }
  const std::vector<std::int16_t> samples = SquareWave(hertz, milliseconds, kRate, kAmplitude);
  if (SDL_QueueAudio(device.id, samples.data(),
                     static_cast<Uint32>(samples.size() * sizeof(std::int16_t))) != 0) {
    wait(toneMicros);
    return;
  }
  SDL_PauseAudioDevice(device.id, 0);
  wait(toneMicros);
  // The queue empties when the last piece goes to the device; give the device's own
  // buffer time to play it before closing.
  for (int i = 0; i < 200 && SDL_GetQueuedAudioSize(device.id) != 0; ++i) wait(5000);
  const std::uint64_t bufferMicros =
      have.freq > 0 ? 1000000ull * have.samples / static_cast<std::uint64_t>(have.freq) : 0;
  wait(2 * bufferMicros + 20000);
}

void ShutDownAudio() {
  if (g_state == AudioState::Ready) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_state = AudioState::Untried;
}

}  // namespace tarvone
