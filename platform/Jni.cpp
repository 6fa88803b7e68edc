#include "platform/Jni.h"

#include "engine/core/Log.h"

#include <atomic>
#include <vector>

namespace jni {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kSurrogateBits = 10;

/// Detaches a thread that the bridge attached, when that thread ends.
struct AttachedThread
{
    ~AttachedThread()
    {
        if (attached)
            if (JavaVM* vm = g_vm.load())
                vm->DetachCurrentThread();
    }
    bool attached = false;
};

void clearException(JNIEnv* env)
{
    if (env->ExceptionCheck())
        env->ExceptionClear();
}

bool isHighSurrogate(char32_t unit)
{
    return unit >= kHighSurrogates && unit < kLowSurrogates;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= kLowSurrogates && unit <= kLastSurrogate;
}

bool isSurrogate(char32_t unit)
{
    return isHighSurrogate(unit) || isLowSurrogate(unit);
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

void appendUtf16(std::vector<jchar>& out, char32_t code)
{
    if (code < kSupplementary) {
        out.push_back(static_cast<jchar>(code));
        return;
    }
    code -= kSupplementary;
    out.push_back(static_cast<jchar>(kHighSurrogates + (code >> kSurrogateBits)));
    out.push_back(static_cast<jchar>(kLowSurrogates + (code & ((1u << kSurrogateBits) - 1))));
}

/// Decodes one character at `at`, moving past it; an ill-formed sequence gives U+FFFD and moves one byte.
char32_t decodeUtf8(const std::string& text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    if (at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, values past Unicode and encoded surrogates are all ill-formed.
    if (code < least || code > kLastCharacter || isSurrogate(code)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return code;
}

} // namespace

void setJavaVM(JavaVM* vm)
{
    g_vm = vm;
}

JavaVM* getJavaVM()
{
    return g_vm;
}

JNIEnv* getEnv()
{
    JavaVM* vm = g_vm;
    if (!vm)
        return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    thread_local AttachedThread thread;
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK)
        return nullptr;
    thread.attached = true;
    return attached;
}

std::string toUtf8(JNIEnv* env, jstring text)
{
    if (!env || !text)
        return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            appendUtf8(out,
                       kSupplementary + ((unit - kHighSurrogates) << kSurrogateBits) + (units[i + 1] - kLowSurrogates));
            ++i;
        } else {
            appendUtf8(out, isSurrogate(unit) ? kReplacement : unit);
        }
    }
    return out;
}

jstring newString(JNIEnv* env, const std::string& text)
{
    std::vector<jchar> units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        appendUtf16(units, decodeUtf8(text, at));
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

StaticMethod::StaticMethod(const char* className, const char* name, const char* signature) : m_env(getEnv())
{
    if (!m_env)
        return;
    m_class = m_env->FindClass(className);
    if (!m_class) {
        clearException(m_env);
        engine::log("No Java class %s", className);
        return;
    }
    m_method = m_env->GetStaticMethodID(m_class, name, signature);
    if (!m_method) {
        clearException(m_env);
        engine::log("No Java method %s.%s%s", className, name, signature);
    }
}

StaticMethod::~StaticMethod()
{
    if (m_env && m_class)
        m_env->DeleteLocalRef(m_class);
}

void StaticMethod::callVoid(std::initializer_list<std::string> arguments)
{
    if (!m_method)
        return;
    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        jvalue value;
        value.l = newString(m_env, argument);
        values.push_back(value);
    }
    m_env->CallStaticVoidMethodA(m_class, m_method, values.data());
    // An exception the host throws is its own affair; it must not stay pending in our thread.
    clearException(m_env);
    for (const jvalue& value : values)
        m_env->DeleteLocalRef(value.l);
}

} // namespace jni
