"""The check that one class name has one definition in the library."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import check_classes  # noqa: E402


class CheckClassesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def duplicates(self, **files):
        paths = []
        for name, text in files.items():
            path = Path(self.folder.name) / f"{name}.h"
            path.write_text(text)
            paths.append(path)
        return {name: [place.rsplit("/", 1)[-1] for place in where] for name, where in
                check_classes.duplicates(paths).items()}

    def test_two_definitions_of_one_name_are_found_with_their_places(self):
        found = self.duplicates(
            model="#pragma once\n/// Switches.\nclass GameConfig_Play\n{\n    static inline bool s_b = true;\n};\n",
            view="class GameConfig_Play final : public Base {\npublic:\n    static bool s_b;\n};\n",
        )
        self.assertEqual(found, {"GameConfig_Play": ["model.h:3", "view.h:1"]})

    def test_every_kind_of_definition_counts_under_its_namespaces(self):
        found = self.duplicates(
            a="namespace engine { enum class Phase : int { A }; }\nnamespace a::b { struct Pair {}; }\n"
              "template <class T> union Cell { T t; };\nstruct Outer::Inner { };",
            b="namespace engine {\nnamespace ui { enum class Phase { B }; }\nenum class Phase { C };\n}\n"
              "namespace a { namespace b { struct [[nodiscard]] Pair { int x; }; } }\n"
              "union Cell { int i; };\nstruct Outer::Inner { };",
        )
        self.assertEqual(set(found), {"engine::Phase", "a::b::Pair", "Cell", "Outer::Inner"})

    def test_names_that_only_mention_a_class_or_stay_private_are_not_definitions(self):
        private = """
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
        """
        self.assertEqual(self.duplicates(a=private + "class Model { };", b="namespace { struct Entry { }; }"), {})

    def test_the_library_defines_each_class_once(self):
        self.assertEqual(check_classes.duplicates(check_classes.library_sources()), {})


if __name__ == "__main__":
    unittest.main()
