// The entry points that the Java host finds by name, and the transport that calls back into it.

#include "platform/HostTransport.h"
#include "platform/Jni.h"
#include "platform/PlatBridge.h"

#include <jni.h>

namespace {

// Written with slashes, as FindClass expects. The dispatcher's package and class also appear in
// the exported function's name below, so the two must change together.
constexpr const char* kDispatcherClass = "com/qorvantelix/game/GameDispatcher";
constexpr const char* kConfigClass = "com/qorvantelix/game/GameConfig";
constexpr jint kJniVersion = JNI_VERSION_1_4;

// Looks its method up anew for each message, so no Java reference is held between calls. If the
// lookup fails, it is logged and the message is dropped.
class JniTransport : public HostTransport
{
public:
    void sendMessage(int id, const std::string& payload) override
    {
        jni::StaticMethod method(kDispatcherClass, "postMsgFromC", "(Ljava/lang/String;Ljava/lang/String;)V");
        method.callVoid({std::to_string(id), payload});
    }
    void sendPluginMessage(const std::string& plugin, const std::string& action, const std::string& json) override
    {
        jni::StaticMethod method(kDispatcherClass, "postMsgFromGame",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        method.callVoid({plugin, action, json});
    }
    void sendConfig(const std::string& text) override
    {
        jni::StaticMethod method(kConfigClass, "configFromGame", "(Ljava/lang/String;)V");
        method.callVoid({text});
    }
};

} // namespace

// The machine calls this as it loads the library, before Java can call the native method below.
// The returned version tells it which JNI the library needs; an unsupported one makes loading
// fail.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    jni::setJavaVM(vm);
    plat_setTransport(std::make_unique<JniTransport>());
    return kJniVersion;
}

extern "C" JNIEXPORT void JNICALL Java_com_qorvantelix_game_GameDispatcher_postMsgFromJava(JNIEnv* env, jobject,
                                                                                           jstring id, jstring payload)
{
    // Both texts are converted here because the Java references are valid only during this call,
    // while the message is dispatched later on the main thread.
    plat_receive(jni::toUtf8(env, id), jni::toUtf8(env, payload));
}
