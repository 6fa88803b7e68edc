/*
 * Wraps the JNI calls the bridge needs. The machine stored by setJavaVM is the root: getEnv
 * derives each thread's environment from it, and StaticMethod takes that environment to look up a
 * class and method and call it with strings made by newString. Failures do not throw: a missing
 * machine, class or method leaves the StaticMethod empty, and its call does nothing.
 */
#include "platform/Jni.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <atomic>
#include <vector>

namespace jni {

namespace {

// Atomic because any thread may ask for its environment while another sets the machine.
std::atomic<JavaVM*> g_vm{nullptr};

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kSupplementary = 0x10000;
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
    // With an exception pending, most JNI calls are not allowed, so a failed lookup must be
    // cleared before the thread goes on.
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

void appendUtf16(std::vector<jchar>& out, char32_t code)
{
    if (code < kSupplementary) {
        out.push_back(static_cast<jchar>(code));
        return;
    }
    // A supplementary code is split into two units of ten bits each: U+1F600 less 0x10000 is
    // 0xF600, whose upper bits 0x3D give 0xD83D and whose lower bits 0x200 give 0xDE00.
    code -= kSupplementary;
    out.push_back(static_cast<jchar>(kHighSurrogates + (code >> kSurrogateBits)));
    out.push_back(static_cast<jchar>(kLowSurrogates + (code & ((1u << kSurrogateBits) - 1))));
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
    // A thread that is already attached, such as one of Java's own, returns here, so its
    // AttachedThread is never marked and it is not detached by us.
    if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    // One per thread, destroyed as the thread ends; a thread must detach before it exits if it was
    // attached.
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
    std::u32string codes;
    codes.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bound is tested before the next unit is read, so a high surrogate at the end counts
        // as lone. The pair 0xD83D, 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and the extra
        // step skips its second half.
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            codes.push_back(kSupplementary + ((unit - kHighSurrogates) << kSurrogateBits) +
                            (units[i + 1] - kLowSurrogates));
            ++i;
        } else {
            codes.push_back(isSurrogate(unit) ? kReplacement : unit);
        }
    }
    return engine::utf8::encode(codes);
}

jstring newString(JNIEnv* env, const std::string& text)
{
    // Goes through UTF-16 because NewStringUTF expects Java's modified UTF-8, which encodes
    // supplementary characters differently from the standard form.
    std::vector<jchar> units;
    units.reserve(text.size());
    for (const char32_t code : engine::utf8::decode(text))
        appendUtf16(units, code);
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
    // JNI reads as many values as the method's signature names and checks no count, so the
    // argument list must match the signature given to the constructor.
    m_env->CallStaticVoidMethodA(m_class, m_method, values.data());
    // An exception the host throws is its own affair; it must not stay pending in our thread.
    clearException(m_env);
    // On a thread that does not return to Java, local references would pile up until it detaches.
    for (const jvalue& value : values)
        m_env->DeleteLocalRef(value.l);
}

} // namespace jni
