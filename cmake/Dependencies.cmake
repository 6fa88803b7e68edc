# Each dependency becomes a target PkgConfig::<NAME>. The packages behind them are in packages.txt.
find_package(PkgConfig REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(PICTURES REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(XML REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

# Only the JNI headers: the virtual machine is the host's, and it loads us.
find_path(JNI_HEADERS jni.h PATHS /usr/lib/jvm/default-java/include REQUIRED)
add_library(PkgConfig::JNI INTERFACE IMPORTED)
target_include_directories(PkgConfig::JNI INTERFACE ${JNI_HEADERS} ${JNI_HEADERS}/linux)

add_compile_definitions(RAPIDJSON_HAS_STDSTRING=1)
