#pragma once

#include <string>
#include <unordered_map>

namespace engine {

/// The half-size copies of pictures that the content build makes for small windows, as the list
/// "half/pictures.json" names them (docs/formats.md). A picture on that list has a copy of the same name under
/// "half/", with half its width and height, which a window at most the list's widest window shows as sharp as the
/// picture itself: on such a window a texel of the copy covers about a pixel or less.
class SmallerCopies
{
public:
    /// How many times smaller a copy is, in each direction.
    static constexpr int kShrink = 2;

    /// The copy of the picture found at `path` (a full path) for a window `windowWidth` pixels wide; empty when the
    /// picture has none, or the window is wider than its copy serves. The list is found through the search paths and
    /// read again whenever they lead to another.
    std::string copyFor(const std::string& path, float windowWidth);
    /// Whether a window of that width can show the copies.
    bool serves(float windowWidth) const { return windowWidth > 0 && windowWidth <= m_widestWindow; }

private:
    void read(const std::string& list);

    std::string m_list;
    float m_widestWindow = 0;
    /// Copy by the picture's full path.
    std::unordered_map<std::string, std::string> m_copies;
};

} // namespace engine
