#pragma once

#include <jni.h>

#include <string>

/// What the bridge needs of the Java virtual machine that loads the game: the machine itself, the calling thread's
/// environment, static methods by class and name, and strings in both directions.
namespace jni {

void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();
/// The calling thread's environment, attaching the thread when it is not yet; null without a machine.
JNIEnv* getEnv();

/// Java's UTF-16 to UTF-8. A lone surrogate becomes U+FFFD; a null string gives "".
std::string toUtf8(JNIEnv* env, jstring text);
/// UTF-8 to a new local Java string. Bytes that are no UTF-8 become U+FFFD.
jstring newString(JNIEnv* env, const std::string& text);

/// A static method found by class, name and signature, with the class's local reference, which the destructor
/// deletes.
class StaticMethod
{
public:
    StaticMethod(const char* className, const char* name, const char* signature);
    ~StaticMethod();
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return m_method != nullptr; }
    /// Calls the void method with the given texts as Java strings, deleting them afterwards.
    void callVoid(std::initializer_list<std::string> arguments);

private:
    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

} // namespace jni
