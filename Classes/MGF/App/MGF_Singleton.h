#pragma once

#include "engine/core/Object.h"

/// One instance of T, made on first use. When `onInit` refuses, the instance is dropped and the next call tries
/// again.
template <typename T>
class MGF_Singleton : public engine::Object
{
public:
    static T* getInstance()
    {
        if (!s_pInstance) {
            s_pInstance = new T();
            if (!s_pInstance->onInit()) {
                releaseInstance();
                return nullptr;
            }
        }
        return s_pInstance;
    }

    /// The instance if there is one; never makes it. For code that may run while the process shuts down.
    static T* peekInstance() { return s_pInstance; }

    static void releaseInstance()
    {
        if (T* instance = s_pInstance) {
            s_pInstance = nullptr;
            instance->release();
        }
    }

    virtual bool onInit() { return true; }

private:
    static inline T* s_pInstance = nullptr;
};
