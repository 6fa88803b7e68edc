// The library inside a real Java virtual machine: the JVM loads it by name, finds its entry points, and the two
// sides talk from Java threads, with text beyond ASCII both ways.

#include "engine/scene/Director.h"
#include "platform/Jni.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"
#include "platform/SDKManager.h"
#include "tests/support/Paths.h"

#include <dlfcn.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define CHECKS_LEAKS 1
#endif
#endif
#include <gmock/gmock.h>
#include <jni.h>

#include <filesystem>

namespace test {
namespace {

constexpr const char* kProbe = "com/qorvantelix/game/HostProbe";
using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

/// Java strings of UTF-8 text, through the JVM's own conversion of UTF-16.
std::string utf8(JNIEnv* env, jstring text)
{
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = env->NewStringUTF("UTF-8");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    std::string out(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

class JvmBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__) || (defined(__has_feature) && __has_feature(thread_sanitizer))
        GTEST_SKIP() << "The JVM's own threads are beyond the thread checker; the hand-over is checked without it";
#endif
#ifdef CHECKS_LEAKS
        // The leak checker cannot walk the JVM's threads at exit; it checks this process now, before there is one.
        __lsan_do_leak_check();
#endif
        void* library = dlopen(JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        ASSERT_NE(library, nullptr) << dlerror();
        auto create = reinterpret_cast<CreateJavaVM>(dlsym(library, "JNI_CreateJavaVM"));
        ASSERT_NE(create, nullptr);

        std::string classPath = "-Djava.class.path=" JAVA_CLASSES;
        std::string libraryPath = "-Djava.library.path=" + buildFolder().string();
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {libraryPath.data(), nullptr},
                                  {const_cast<char*>("-Xint"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                  {const_cast<char*>("-Xmx64m"), nullptr}};
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = static_cast<jint>(std::size(options));
        arguments.options = options;
        void* env = nullptr;
        ASSERT_EQ(create(&m_vm, &env, &arguments), JNI_OK);
        m_env = static_cast<JNIEnv*>(env);
        m_probe = m_env->FindClass(kProbe);
        ASSERT_NE(m_probe, nullptr);
        engine::Director::instance().reset();
    }

    /// Calls a static method of the probe, failing the test on a Java exception.
    void call(const char* name, const char* signature, jstring argument = nullptr)
    {
        jmethodID method = m_env->GetStaticMethodID(m_probe, name, signature);
        ASSERT_NE(method, nullptr) << name;
        if (argument)
            m_env->CallStaticVoidMethod(m_probe, method, argument);
        else
            m_env->CallStaticVoidMethod(m_probe, method);
        if (m_env->ExceptionCheck()) {
            m_env->ExceptionDescribe();
            m_env->ExceptionClear();
            FAIL() << "Java threw in " << name;
        }
    }

    std::string received()
    {
        jmethodID method = m_env->GetStaticMethodID(m_probe, "received", "()Ljava/lang/String;");
        return utf8(m_env, static_cast<jstring>(m_env->CallStaticObjectMethod(m_probe, method)));
    }

    static void frame()
    {
        engine::Director::instance().step(1.f / 60);
    }

    // The machine stays up to the end of the process: a JVM cannot be made twice in one.
    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    jclass m_probe = nullptr;
};

TEST_F(JvmBridgeTest, MessagesPassBothWaysFromJavaThreads)
{
    call("load", "()V");
    const std::string deviceId = "設備-ü-\xF0\x9F\x98\x80";
    // Made by Java from UTF-16, so that a wrong conversion on either side shows.
    jstring javaDeviceId = m_env->NewString(reinterpret_cast<const jchar*>(u"設備-ü-\U0001F600"), 8);
    call("launch", "(Ljava/lang/String;)V", javaDeviceId);
    EXPECT_STREQ(plat_getUUID(), "") << "nothing is handled on the host's thread";
    frame();
    EXPECT_EQ(plat_getUUID(), deviceId);

    std::string user;
    SDKManager::getInstance()->loginToSocialService(
        [&user](SocialUserData* data, bool ok) { user = ok && data ? data->name + "|" + data->picture : "failed"; });
    call("awaitReplies", "()V");
    frame();
    EXPECT_EQ(user, "Åsa 农夫 \xF0\x9F\x98\x80|https://pictures.invalid/u-1.png");
    EXPECT_TRUE(SDKManager::getInstance()->isServiceAuthorized());

    plat_msg_to_plat(toInt(PlatMsgId::ShowUrl), "https://例え.invalid/\xF0\x9F\x8C\xBE");
    plat_msg_to_platEx("SystemDialog", "rateApp", R"({"tips":"Ünïcode"})");
    plat_config_to_plat("");
    // Bytes that are no UTF-8 reach Java as replacement characters, not as a broken string.
    plat_msg_to_plat(toInt(PlatMsgId::LogEvent), "bad\xC3");
    EXPECT_EQ(received(), "msg 33 \n"
                          "msg 2 https://例え.invalid/\xF0\x9F\x8C\xBE\n"
                          "plugin SystemDialog rateApp {\"tips\":\"Ünïcode\"}\n"
                          "config \n"
                          "msg 8 bad\xEF\xBF\xBD");

    // A surrogate without its partner is no character either.
    const jchar lone[] = {u'a', 0xD83D, u'b', 0xDE00};
    EXPECT_EQ(jni::toUtf8(m_env, m_env->NewString(lone, 4)), "a\xEF\xBF\xBD"
                                                             "b\xEF\xBF\xBD");
}

} // namespace
} // namespace test
