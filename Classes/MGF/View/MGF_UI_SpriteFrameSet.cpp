/*
 * Builds banks of sprite frames and steps playback records through them. Sheets go into the frame
 * cache first, then patterned names pick frames from it into the bank, and each status lists bank
 * indexes with a duration. During play, nextFrame moves a record on, getCurFrame turns its status
 * and step into a frame, and updateFrame puts that frame on a sprite. These playback methods write
 * only to the record they are given, which lets many sprites share one set.
 */
#include "MGF/View/MGF_UI_SpriteFrameSet.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <optional>

namespace {

// Names are made in buffers of this size, as the frame sets have always done: longer names are cut.
constexpr std::size_t kNameBuffer = 256;
// Records hold the status number cast to eight bits, so 256 statuses, numbered 0 to 255, are the
// most that stay distinct.
constexpr std::size_t kMostStatuses = 256;

// The one integer conversion of a name pattern ("%d", "%03d"), found so that the pattern itself is never handed to
// the formatter: a pattern with anything else in it makes no names.
std::optional<std::size_t> integerConversion(const std::string& pattern, std::size_t& length)
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%')
            continue;
        // A doubled percent sign is literal text, so both characters are passed over.
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < pattern.size() && std::string_view("0123456789-+ ").find(pattern[end]) != std::string_view::npos)
            ++end;
        // Refuses a second conversion, a percent sign with nothing after it, and any type but d or
        // i. A precision or length modifier also ends up here, because the scan above stops at its
        // first character.
        if (found || end >= pattern.size() || (pattern[end] != 'd' && pattern[end] != 'i'))
            return std::nullopt;
        found = i;
        length = end + 1 - i;
        i = end;
    }
    return found;
}

// For "walk_%02d.png" and 7 the conversion is found at position 5 with length 4, so the name is
// "walk_" + "07" + ".png". An empty result means the pattern was refused, and appendFrames skips
// it.
std::string formatName(const std::string& pattern, int number)
{
    const std::string cut = pattern.substr(0, kNameBuffer - 1);
    std::size_t length = 0;
    const auto at = integerConversion(cut, length);
    if (!at)
        return {};
    char digits[kNameBuffer];
    std::snprintf(digits, sizeof digits, cut.substr(*at, length).c_str(), number);
    std::string name = cut.substr(0, *at) + digits + cut.substr(*at + length);
    // The rest of the pattern is literal text, apart from its doubled percent signs.
    for (std::size_t p = name.find("%%"); p != std::string::npos; p = name.find("%%", p + 1))
        name.erase(p, 1);
    return name.substr(0, kNameBuffer - 1);
}

} // namespace

void MGF_UI_SpriteFrameSet::addPlist(const std::string& sheet)
{
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
}

template <typename Lookup>
void MGF_UI_SpriteFrameSet::appendFrames(const std::string& pattern, int first, int count, Lookup lookup)
{
    engine::log("add frame:[%s] %d - %d", pattern.c_str(), first, count);
    for (int i = 0; i < count; ++i) {
        const std::string name = formatName(pattern, first + i);
        if (name.empty())
            continue;
        if (engine::SpriteFrame* frame = lookup(name))
            m_arrFrames.emplace_back(frame);
    }
}

void MGF_UI_SpriteFrameSet::addFrame(const std::string& pattern, int first, int count)
{
    appendFrames(pattern, first, count, [](const std::string& name) -> engine::SpriteFrame* {
        auto& cache = engine::SpriteFrameCache::instance();
        return cache.hasSpriteFrame(name) ? cache.getSpriteFrameByName(name) : nullptr;
    });
}

void MGF_UI_SpriteFrameSet::addFrameWithSpriteName(const std::string& pattern, int first, int count)
{
    appendFrames(pattern, first, count, [](const std::string& name) -> engine::SpriteFrame* {
        // The sprite is made only to reach the frame of its image; the bank holds on to the frame.
        engine::Sprite* sprite = engine::Sprite::create(name);
        return sprite ? sprite->getSpriteFrame() : nullptr;
    });
}

int MGF_UI_SpriteFrameSet::pushStatus(const std::vector<int>& frames, float time, bool loop)
{
    // nextFrame relies on every status having at least one step: it takes the step count minus one
    // as an index.
    if (frames.empty() || m_vStatus.size() >= kMostStatuses)
        return -1;
    MGF_UI_AniStatus_FrameInfo status;
    status.m_bLoop = loop;
    for (const int frame : frames)
        status.m_vSteps.push_back({time, static_cast<std::uint8_t>(frame)});
    const int number = static_cast<int>(m_vStatus.size());
    m_vStatus.push_back(std::move(status));
    engine::log("push ani status [%d] len[%d]", number, static_cast<int>(frames.size()));
    return number;
}

bool MGF_UI_SpriteFrameSet::nextFrame(float dt, MGF_UI_AniInfo* record) const
{
    // Written as a negation so that a NaN time is turned away along with zero and negative ones.
    if (!record || !(dt > 0) || record->m_nStatus >= m_vStatus.size())
        return false;
    const MGF_UI_AniStatus_FrameInfo& status = m_vStatus[record->m_nStatus];
    const std::size_t steps = status.m_vSteps.size();
    // A record can stand past the last step after its status has ended, or after a jump to a
    // shorter status that kept the step.
    if (record->m_nStep >= steps)
        record->m_nStep = static_cast<std::uint8_t>(steps - 1);
    record->m_fElapsed += dt;
    // With steps of 0.1 s and a dt of 0.25 from a fresh record, this call moves on one step and
    // keeps 0.15 s, so the next call moves on again however small its dt.
    const float duration = status.m_vSteps[record->m_nStep].m_fDuration;
    if (record->m_fElapsed < duration)
        return false;
    // One step a call: a long frame makes the animation lag rather than skip.
    record->m_fElapsed -= duration;
    if (record->m_nStep + 1u < steps) {
        ++record->m_nStep;
        return true;
    }
    if (status.m_bLoop) {
        record->m_nStep = 0;
        return true;
    }
    // One past the last step: getCurFrame finds no frame there, so updateFrame leaves the last
    // picture on the sprite.
    record->m_nStep = static_cast<std::uint8_t>(steps);
    record->m_bEnd = true;
    return false;
}

engine::SpriteFrame* MGF_UI_SpriteFrameSet::getCurFrame(const MGF_UI_AniInfo* record) const
{
    if (!record || record->m_nStatus >= m_vStatus.size() || m_arrFrames.empty())
        return nullptr;
    const auto& steps = m_vStatus[record->m_nStatus].m_vSteps;
    if (record->m_nStep >= steps.size())
        return nullptr;
    // An index beyond the bank shows the last frame, as can happen when missing images were
    // skipped while loading.
    const std::size_t frame = std::min<std::size_t>(steps[record->m_nStep].m_nFrame, m_arrFrames.size() - 1);
    return m_arrFrames[frame].get();
}

void MGF_UI_SpriteFrameSet::updateFrame(const MGF_UI_AniInfo* record, engine::Sprite* sprite) const
{
    engine::SpriteFrame* frame = getCurFrame(record);
    if (sprite && frame && sprite->getSpriteFrame() != frame)
        sprite->setSpriteFrame(frame);
}

void MGF_UI_SpriteFrameSet::switchStatus(int status, MGF_UI_AniInfo* record, bool force) const
{
    if (!record || (status == record->m_nStatus && !force))
        return;
    record->m_nStatus = static_cast<std::uint8_t>(status);
    record->m_nStep = 0;
    record->m_fElapsed = 0;
    record->m_bEnd = false;
}

void MGF_UI_SpriteFrameSet::switchStatusAndJumpSameFrame(int status, MGF_UI_AniInfo* record) const
{
    if (record)
        record->m_nStatus = static_cast<std::uint8_t>(status);
}
