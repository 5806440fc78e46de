/*
 * Turns a sound element into MP3 data. The constructor checks the attributes and reads the tones
 * and tracks; mix() plays them into one buffer, adds the echo, folds a loop's tail and scales the
 * result. bytes() encodes that mix and preview() draws it as a waveform, and both mix afresh at
 * each call. The fingerprint is text taken from the element at construction, so asking for it
 * costs no mixing.
 */
#include "pack/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/core.h>
#include <lame/lame.h>

namespace brakkon::pack {
namespace {

constexpr int kKilobitsPerSecond = 80;
constexpr int kEncoderQuality = 7;
// The share of the first sound at which echoes are given up; addEcho derives the number of repeats
// from it.
constexpr double kInaudible = 0.002;

// Nests the children inside their parent's brackets, so that moving one elsewhere changes the
// text. A sound with beats=4 and one bare tone gives "<sound beats=4<tone>>".
std::string describe(const Element& element) {
    std::string text = '<' + element.tag;
    for (const auto& [name, value] : element.attributes) text += fmt::format(" {}={}", name, value);
    for (const Element& child : element.children) text += describe(child);
    return text + '>';
}

std::unique_ptr<lame_global_flags, decltype(&lame_close)> makeEncoder() {
    // LAME fills tables that all its encoders share while one is set up.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kEncoderQuality);
    // This must follow all the settings, because LAME derives its working state from them here.
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot set up the MP3 encoder");
    return lame;
}

std::string encodeMp3(const Samples& samples) {
    constexpr int kFlushRoom = 7200;
    const auto lame = makeEncoder();
    const int count = static_cast<int>(samples.size());
    // LAME's worst case is 1.25 bytes a sample plus 7200, and the flush gets another 7200. For
    // 44100 samples that is 44100 + 11025 + 14400 = 69525 bytes.
    const int room = count + count / 4 + 2 * kFlushRoom;
    std::vector<unsigned char> mp3(static_cast<std::size_t>(room));
    const int body =
        lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, count, mp3.data(), room);
    // A negative count is an error code. It is passed on as the tail, which skips the flush and
    // leads to the one check below.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), mp3.data() + body, room - body);
    if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
    // The first frame tells a decoder how much padding to drop, so that a tune loops without a gap.
    lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
    // The tag frame replaces a placeholder that LAME put at the start, so the length is still body
    // plus tail.
    return {mp3.begin(), mp3.begin() + body + tail};
}

// Folds what rings on past the end of a loop into its beginning.
void wrapAround(Samples& samples, std::size_t length) {
    // The remainder lets a tail longer than the loop go round several times: with length 4, sample
    // 9 is added to sample 1. A mix shorter than the loop skips this step, and the resize fills it
    // up with silence.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// An empty range gives 0.
float loudest(Samples::const_iterator first, Samples::const_iterator last) {
    float peak = 0;
    for (; first != last; ++first) peak = std::max(peak, std::abs(*first));
    return peak;
}

}  // namespace

SoundRecipe::SoundRecipe(const Element& sound)
    : fingerprint_(describe(sound)),
      echo_(sound.numbers("echo", 2)),
      peak_(sound.number("peak", 0.6, 0, 0.9)) {
    sound.allowOnly({"path", "bpm", "beats", "echo", "peak"});
    if (sound.children.empty()) sound.fail("a <sound> needs a tone or a track");
    // The feedback must lie between 0 and 1, because addEcho divides by its logarithm and the
    // repeats have to fade.
    if (!echo_.empty() && (echo_[0] < 0.001 || echo_[0] > 2 || echo_[1] <= 0 || echo_[1] > 0.9)) {
        sound.fail("'echo' is a delay of up to 2 seconds and a feedback of up to 0.9");
    }
    // At 120 bpm a beat lasts 60 / 120 = 0.5 seconds, so 8 beats make a loop of 4 seconds.
    const double beatSeconds = 60 / sound.number("bpm", 120, 20, 2000);
    const double beats = sound.number("beats", 0, 0, 1024);
    loopLength_ = toSamples(beats * beatSeconds);
    for (const Element& child : sound.children) {
        if (child.tag == "track") {
            tracks_.emplace_back(child, beatSeconds, beats);
        } else {
            tones_.emplace_back(child);
        }
    }
}

Samples SoundRecipe::mix() const {
    Samples samples;
    for (const Tone& tone : tones_) tone.play({}, samples);
    for (const Track& track : tracks_) track.play(samples);
    // The echo comes before the folding, so that it too rings on across the seam of a loop.
    // Scaling comes last, because both steps before it change the peak.
    if (!echo_.empty()) addEcho(samples);
    if (loopLength_ > 0) wrapAround(samples, loopLength_);
    // A silent or empty mix has a peak of 0 and is left alone, which avoids a division by zero.
    if (const float peak = loudest(samples.begin(), samples.end()); peak > 0) {
        for (float& sample : samples) sample *= static_cast<float>(peak_) / peak;
    }
    return samples;
}

void SoundRecipe::addEcho(Samples& samples) const {
    constexpr float kDulling = 0.35F;  // Each repeat is darker, as in a real room.
    const std::size_t delay = toSamples(echo_[0]);
    // Counts the repeats until the feedback's power has fallen to about kInaudible. A feedback of
    // 0.5 gives 8.97, cut to 8, so a delay of 0.25 seconds lengthens the sound by 2 seconds.
    const auto repeats = static_cast<std::size_t>(std::log(kInaudible) / std::log(echo_[1]));
    samples.resize(samples.size() + repeats * delay);
    float returned = 0;
    // The pass runs forwards and in place: the sample one delay back already holds its own echo,
    // and that is what makes the repeats.
    for (std::size_t i = delay; i < samples.size(); ++i) {
        // A low-pass filter that moves 35% of the way to the delayed sample. A steady input of 1
        // gives 0.35, then 0.5775.
        returned = std::lerp(returned, samples[i - delay], kDulling);
        samples[i] += returned * static_cast<float>(echo_[1]);
    }
}

std::string SoundRecipe::bytes() const {
    return encodeMp3(mix());
}

std::vector<Strip> SoundRecipe::preview() const {
    constexpr int kHalfHeight = 30;
    const int width = loopLength_ > 0 ? 700 : 200;
    const Samples samples = mix();
    std::string bars;
    for (int x = 0; x < width; ++x) {
        // Multiplying before dividing makes neighbouring columns meet without a gap and the last
        // one end at the last sample. With fewer samples than columns some ranges are empty and
        // get a height of 0.
        const auto at = [&](int column) { return samples.begin() + std::ssize(samples) * column / width; };
        const float height = kHalfHeight * loudest(at(x), at(x + 1));
        // Draws a closed bar one unit wide about the zero line. A peak of 0.5 in column 3 gives
        // "M3 -15.0h1V15.0h-1z".
        bars += fmt::format("M{} {:.1f}h1V{:.1f}h-1z", x, -height, height);
    }
    const Box box{0, -kHalfHeight, width, 2 * kHalfHeight};
    const Picture wave = Picture::render(fmt::format(R"(<path d="{}" fill="#fff"/>)", bars), box);
    return {{fmt::format("{:.2f} s", static_cast<double>(samples.size()) / kSampleRate), {{wave, 0, 0, {}}}}};
}

}  // namespace brakkon::pack
