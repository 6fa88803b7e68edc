/*
 * Turns the text of a sound recipe into a sound file in two steps. `parseEffect` reads the text
 * line by line into an `EffectRecipe` and throws a `SourceError` at the first fault. `writeEffect`
 * then has SoX synthesise each tone into a file of its own in a temporary folder and combines
 * those files into the output. It relies on the limits enforced while parsing and does not test
 * them again.
 */
#include "tools/content/Process.h"
#include "tools/content/Sound.h"
#include "tools/content/SourceError.h"
#include "tools/content/TempFolder.h"

#include <map>
#include <regex>
#include <sstream>

namespace content {

namespace {

constexpr double kLongestTone = 10;
// The message in `toneOf` spells this limit out as 30 seconds, so the two must change together.
constexpr double kLongestEffect = 30;
constexpr double kReverbTail = 0.6;
constexpr int kMostReverb = 100;

// Our names for the waves, and SoX's. Noise takes no pitch.
const std::map<std::string, std::string> kWaves = {
    {"sine", "sine"},   {"square", "square"},    {"triangle", "triangle"},   {"sawtooth", "sawtooth"},
    {"pluck", "pluck"}, {"noise", "whitenoise"}, {"pinknoise", "pinknoise"}, {"brownnoise", "brownnoise"},
};

// Works on the recipe's own names. A new wave whose name contains this word would be read without
// a pitch.
bool isNoise(const std::string& wave)
{
    return wave.find("noise") != std::string::npos;
}

// Hands out the words of one line from left to right, each once, and throws with that line's
// number when one is missing or malformed. It keeps only a reference to the file name, which must
// outlive it.
class LineReader
{
public:
    LineReader(const std::string& line, const std::string& file, int number)
        : m_words(line), m_file(file), m_number(number)
    {}

    bool next(std::string& word) { return static_cast<bool>(m_words >> word); }
    std::string word(const char* what)
    {
        std::string word;
        if (!next(word))
            fail("expected " + std::string(what));
        return word;
    }
    double number(const char* what, double low, double high)
    {
        const std::string text = word(what);
        size_t used = 0;
        double value = 0;
        try {
            value = std::stod(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // `stod` stops at the first character it cannot use, so "1.5s" gives 1.5 with `used` at 3
        // of 4 characters and is refused. After an exception `used` is 0, which cannot equal the
        // length of a word, as a word has at least one character.
        if (used != text.size() || value < low || value > high) {
            std::ostringstream range;
            range << "expected " << what << " from " << low << " to " << high << ", not \"" << text << "\"";
            fail(range.str());
        }
        return value;
    }
    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(m_file, m_number, reason); }

private:
    std::istringstream m_words;
    const std::string& m_file;
    int m_number;
};

// Checks only the form of the pitch and passes the text on unchanged for SoX to interpret. The
// whole word must match, so "440:880" is accepted and "440:" is not.
std::string pitchOf(LineReader& line)
{
    // Hertz or a note (A4, C#5, Bb3), or a sweep between two of them: linear with ":", even in pitch with "/".
    static const std::regex sweep(R"(([0-9]+(\.[0-9]+)?|[A-G][#b]?[0-9])([:/]([0-9]+(\.[0-9]+)?|[A-G][#b]?[0-9]))?)");
    std::string pitch = line.word("a pitch");
    if (!std::regex_match(pitch, sweep))
        line.fail("expected a pitch in hertz or a note such as A4, or a sweep such as 440:880, not \"" + pitch + "\"");
    return pitch;
}

// Reads the rest of a line after "tone": wave, pitch and seconds in that order, then options in
// any order. A repeated option replaces the earlier value.
Tone toneOf(LineReader& line, double previousEnd)
{
    Tone tone;
    const std::string wave = line.word("a wave");
    const auto found = kWaves.find(wave);
    if (found == kWaves.end())
        line.fail("no wave \"" + wave +
                  "\"; the waves are sine, square, triangle, sawtooth, pluck, noise, pinknoise, "
                  "brownnoise");
    tone.wave = found->second;
    if (isNoise(wave)) {
        // Noise still takes a word in the place of the pitch, so that the length has the same
        // position for every wave.
        if (line.word("\"-\", as noise has no pitch") != "-")
            line.fail("noise has no pitch: write \"-\" in its place");
    } else {
        tone.pitch = pitchOf(line);
    }
    tone.seconds = line.number("seconds", 0.001, kLongestTone);
    tone.start = previousEnd;
    for (std::string option; line.next(option);) {
        if (option == "at") {
            tone.start = line.number("a start in seconds", 0, kLongestEffect);
        } else if (option == "volume") {
            tone.volume = line.number("a volume", 0, 1);
        } else if (option == "fade") {
            tone.fadeIn = line.number("a fade-in in seconds", 0, tone.seconds);
            tone.fadeOut = line.number("a fade-out in seconds", 0, tone.seconds);
            // Each fade fits the tone by itself, but both must fit together: a tone of 1 second
            // refuses two fades of 0.6.
            if (tone.fadeIn + tone.fadeOut > tone.seconds)
                line.fail("the fades are longer than the tone");
        } else {
            line.fail("no option \"" + option + "\"; the options are at, volume, fade");
        }
    }
    // Tested after the options, because "at" may have moved the start: a tone of 5 seconds at 26
    // would end at 31 and fails.
    if (tone.start + tone.seconds > kLongestEffect)
        line.fail("the effect would last longer than 30 seconds");
    return tone;
}

// SoX applies effects in the order given. The padding comes last so that the fades are measured
// from the start of the tone and not from the silence put before it. Each part gets the same
// sample rate, which SoX needs for mixing.
std::vector<std::string> toneCommand(const Tone& tone, const std::filesystem::path& output)
{
    std::vector<std::string> command = {
        "sox",    "-n", "-r", "44100", "-c", "1", "-b", "16", output.string(), "synth", std::to_string(tone.seconds),
        tone.wave};
    if (!tone.pitch.empty())
        command.push_back(tone.pitch);
    command.insert(command.end(), {"vol", std::to_string(tone.volume)});
    // SoX expects the fade-in length, the position where the sound stops and the fade-out length,
    // so the length of the tone stands between the two fades.
    if (tone.fadeIn > 0 || tone.fadeOut > 0)
        command.insert(command.end(), {"fade", "q", std::to_string(tone.fadeIn), std::to_string(tone.seconds),
                                       std::to_string(tone.fadeOut)});
    if (tone.start > 0)
        command.insert(command.end(), {"pad", std::to_string(tone.start)});
    return command;
}

} // namespace

EffectRecipe parseEffect(const std::string& text, const std::string& file)
{
    EffectRecipe recipe;
    std::istringstream lines(text);
    std::string raw;
    // Where the next tone starts by default: the end of the tone read last, not the latest end so
    // far. After a tone of 2 seconds and one of 0.5 seconds at 0, the next starts at 0.5.
    double end = 0;
    for (int number = 1; std::getline(lines, raw); ++number) {
        const std::string content = raw.substr(0, raw.find('#'));
        LineReader line(content, file, number);
        std::string verb;
        // A blank line is skipped but still counted, so later messages keep the right line number.
        if (!line.next(verb))
            continue;
        if (verb == "tone") {
            recipe.tones.push_back(toneOf(line, end));
            end = recipe.tones.back().start + recipe.tones.back().seconds;
        } else if (verb == "reverb") {
            recipe.reverb = static_cast<int>(line.number("an amount", 0, kMostReverb));
        } else {
            line.fail("expected \"tone\" or \"reverb\", not \"" + verb + "\"");
        }
        std::string extra;
        // `toneOf` reads to the end of its line, so only a reverb can leave words over.
        if (verb == "reverb" && line.next(extra))
            line.fail("\"reverb\" takes one amount");
    }
    if (recipe.tones.empty())
        throw SourceError(file, 1, "the recipe has no tone");
    return recipe;
}

void writeEffect(const EffectRecipe& recipe, const std::filesystem::path& output)
{
    const TempFolder parts;
    std::vector<std::string> mix = {"sox", "-G"};
    // SoX mixes two inputs or more, so a single tone goes through without this option.
    if (recipe.tones.size() > 1)
        mix.push_back("-m");
    for (size_t index = 0; index < recipe.tones.size(); ++index) {
        const std::filesystem::path part = parts.path() / ("tone" + std::to_string(index) + ".wav");
        runOrThrow(toneCommand(recipe.tones[index], part));
        // Left to itself, SoX scales each mixed input by one over their number, so three tones
        // would each play at a third. A factor of 1 keeps the volumes of the recipe, and -G guards
        // against clipping where they add up.
        if (recipe.tones.size() > 1)
            mix.insert(mix.end(), {"-v", "1"});
        mix.push_back(part.string());
    }
    mix.insert(mix.end(), {"-C", "3", output.string()});
    // The silence goes in ahead of the reverb, which can then ring on for `kReverbTail` seconds
    // after the last tone.
    if (recipe.reverb > 0)
        mix.insert(mix.end(), {"pad", "0", std::to_string(kReverbTail), "reverb", std::to_string(recipe.reverb)});
    runOrThrow(mix);
}

} // namespace content
