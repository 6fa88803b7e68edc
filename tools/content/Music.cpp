/*
 * Renders an ABC score to audio through three outside programs, each reading the file the one
 * before it wrote: abc2midi makes MIDI of the score, FluidSynth a wave of that, and SoX the
 * output. The score is checked before a program runs, and both intermediate files lie in a
 * TempFolder.
 */
#include "tools/content/Json.h"
#include "tools/content/Process.h"
#include "tools/content/Sound.h"
#include "tools/content/SourceError.h"
#include "tools/content/TempFolder.h"

#include <regex>
#include <sstream>

namespace content {

namespace {

constexpr const char* kSampleRate = "44100";
constexpr const char* kSynthGain = "0.8";

// A score holds one tune, which begins with its "X:" line.
void checkOneTune(const std::string& text, const std::string& file)
{
    std::istringstream lines(text);
    std::string line;
    int tunes = 0;
    for (int number = 1; std::getline(lines, line); ++number)
        if (line.rfind("X:", 0) == 0 && ++tunes > 1)
            throw SourceError(file, number, "a score holds one tune; this is a second");
    if (tunes == 0)
        throw SourceError(file, 1, "no tune: a score begins its tune with an \"X:\" line");
}

// abc2midi reports "Error in line-char 7-0 : Malformed note" and goes on; so its messages decide, not its status.
void readAbcMessages(const std::string& output, const std::string& file, std::string& warnings)
{
    // For the message above, group 2 is the line, 7, and group 3 the text, "Malformed note".
    static const std::regex message(R"((Error|Warning) in line-char ([0-9]+)-[0-9]+ : (.*))");
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch found;
        if (!std::regex_search(line, found, message))
            continue;
        // The first error ends the reading; warnings from lines before it are already in
        // `warnings`.
        if (found[1] == "Error")
            throw SourceError(file, std::stoi(found[2]), found[3]);
        warnings += file + ":" + found[2].str() + ": warning: " + found[3].str() + "\n";
    }
}

} // namespace

void writeMusic(const std::filesystem::path& score, const std::filesystem::path& output,
                const std::filesystem::path& soundFont, std::string& warnings)
{
    checkOneTune(readFile(score), score.string());
    const TempFolder parts;
    const std::filesystem::path midi = parts.path() / "tune.mid";
    const std::filesystem::path wave = parts.path() / "tune.wav";
    // Not runOrThrow: the output has to be read first, so that a fault is reported at its own line
    // and not just as a failed command.
    const ProcessResult abc = runProcess({"abc2midi", score.string(), "-o", midi.string()});
    readAbcMessages(abc.output, score.string(), warnings);
    if (abc.status != 0 || !std::filesystem::exists(midi))
        throw SourceError(score.string(), 1, "abc2midi made no tune of it: " + abc.output);
    // -n and -i leave out MIDI input and the interactive shell, so that the program ends once the
    // file is rendered.
    runOrThrow({"fluidsynth", "-n", "-i", "-q", "-g", kSynthGain, "-r", kSampleRate, "-F", wave.string(),
                soundFont.string(), midi.string()});
    runOrThrow({"sox", "-G", wave.string(), "-C", "3", output.string()});
}

} // namespace content
