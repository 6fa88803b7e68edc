/*
 * Runs the class check script over small source trees written for each test and reads its exit
 * status and output. One tree holds names defined twice in several spellings, which must be
 * reported; the other holds look-alikes, which must pass in silence. The files are only read as
 * text by the script and need not compile.
 */
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Process.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// The script gets the tree's root as its argument, and reports paths relative to it.
content::ProcessResult checkClasses(const test::TempFolder& tree)
{
    return content::runProcess(
        {"python3", (test::sourceFolder() / "tools/check_classes.py").string(), tree.path().string()});
}

TEST(ClassCheckTest, FailsOnTwoDefinitionsOfOneClassNameAndNamesBoth)
{
    const test::TempFolder tree;
    tree.write("Classes/GameLogic/Model/GameConfig_Play.h",
               "#pragma once\n/// Switches.\nclass GameConfig_Play\n{\n    static inline bool s_b = true;\n};\n");
    tree.write("Classes/GameLogic/BoardView/GameConfig_Play.h",
               "class GameConfig_Play final : public Base {\npublic:\n    static bool s_b;\n};\n");
    // Pairs with the file below: engine::Phase is defined in both, though one stands after a
    // nested namespace, and Cell is a union in one and a template union in the other.
    tree.write("engine/ui/Phase.h", "namespace engine { enum class Phase : int { A }; }\nunion Cell { int i; };\n");
    tree.write("network/Phase.cpp",
               "namespace engine {\nnamespace ui { enum class Phase { B }; }\nenum class Phase { C };\n"
               "}\ntemplate <class T> union Cell { T t; };\n");
    // The same scope is written as a::b here and as two nested namespaces below, with an attribute
    // before the name; both must come out as a::b::Pair.
    tree.write("platform/Pair.h", "namespace a::b { struct Pair {}; }\nstruct Outer::Inner { };\n");
    tree.write("Classes/MGF/Pair.cpp", "namespace a { namespace b { struct [[nodiscard]] Pair { int x; }; } }\n"
                                       "struct Outer::Inner { };\n");

    const content::ProcessResult result = checkClasses(tree);

    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_THAT(result.output, HasSubstr("class GameConfig_Play is defined more than once: "
                                         "Classes/GameLogic/BoardView/GameConfig_Play.h:1, "
                                         "Classes/GameLogic/Model/GameConfig_Play.h:3"));
    // The space at the end closes the name, so a longer name with the same beginning does not
    // match.
    for (const char* name : {"class engine::Phase ", "class a::b::Pair ", "class Cell ", "class Outer::Inner "})
        EXPECT_THAT(result.output, HasSubstr(name));
    // Defined once only. It would show up if the script lost track of which namespace a closing
    // brace ends.
    EXPECT_THAT(result.output, Not(HasSubstr("engine::ui::Phase")));
}

TEST(ClassCheckTest, NamesThatOnlyMentionAClassOrStayPrivateAreNoDefinitions)
{
    const test::TempFolder tree;
    // The one real definition of Model in the game's tree; a false hit in the next file would make
    // it a second one.
    tree.write("Classes/GameLogic/Board/Model.h", "class Model { };\n");
    tree.write("Classes/GameLogic/Board/Uses.cpp", R"(
        class Model;                      // declared, defined elsewhere
        struct stat info;                 // an elaborated type
        void f(struct tm* when);
        template <class T, class U> void g();
        template <> struct std::hash<Model> { };
        class Holder { struct Entry { }; friend class Model; };
        class Other { struct Entry { }; };
        namespace { struct Entry { }; }
        void h() { struct Local { }; }
        const char* text = "class Model { };";
        /* class Model { }; */
        #define MODEL class Model { };
    )");
    // An unnamed namespace is private to its source file, so this Entry does not clash with the
    // one in Uses.cpp.
    tree.write("Classes/GameLogic/Board/Other.cpp", "namespace { struct Entry { }; }\n");
    // The back-end and the desktop program are programs of their own.
    tree.write("backend/Model.cpp", "class Model { };\n");
    tree.write("desktop/Model.cpp", "class Model { };\n");

    const content::ProcessResult result = checkClasses(tree);

    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

} // namespace
