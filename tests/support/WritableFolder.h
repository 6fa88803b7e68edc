#pragma once

#include "engine/io/FileUtils.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

namespace test {

/// A throwaway folder that the game takes as its writable folder and as its only search path while this lives.
class WritableFolder : public TempFolder
{
public:
    WritableFolder() : m_oldWritable(engine::files::writablePath()), m_oldSearchPaths(engine::files::searchPaths())
    {
        engine::files::setWritablePath(path().string());
        engine::files::setSearchPaths({path().string()});
    }
    ~WritableFolder()
    {
        engine::files::setWritablePath(m_oldWritable);
        engine::files::setSearchPaths(m_oldSearchPaths);
    }

    /// The writable folder, with its trailing "/".
    std::string root() const { return engine::files::writablePath(); }

private:
    std::string m_oldWritable;
    std::vector<std::string> m_oldSearchPaths;
};

} // namespace test
