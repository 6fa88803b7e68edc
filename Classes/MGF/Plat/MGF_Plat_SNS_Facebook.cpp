/*
 * Turns likes and shares into messages for the host. Both share forms end in one helper that
 * builds the JSON; the screenshot form reaches it from the capture's completion callback.
 */
#include "MGF/Plat/MGF_Plat_SNS_Facebook.h"

#include "MGF/Plat/MGF_Plat_Json.h"
#include "engine/render/Capture.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"

namespace {

constexpr const char* kScreenshotFile = "shortCut.png";

void share(const std::string& title, const std::string& description, const std::string* image,
           const std::vector<std::string>& to)
{
    MGF_Plat_Json json;
    json.string("title", title).string("description", description);
    // A null image leaves "img" out altogether, and an empty recipient list does the same for
    // "to".
    if (image)
        json.string("img", *image);
    if (!to.empty())
        json.lists({{"to", to}});
    plat_msg_to_plat(toInt(PlatMsgId::FacebookShare), json.text());
}

} // namespace

void MGF_Plat_SNS_Facebook::doAction_like()
{
    plat_msg_to_plat(toInt(PlatMsgId::FacebookLike), "");
}

void MGF_Plat_SNS_Facebook::doAction_share(const std::string& title, const std::string& description,
                                           const std::vector<std::string>& to)
{
    share(title, description, nullptr, to);
}

void MGF_Plat_SNS_Facebook::doAction_shareshotscreen(const std::string& title, const std::string& description,
                                                     const std::vector<std::string>& to)
{
    // The host reads the picture from the path whether or not the capture worked; it may then share none.
    engine::capture::screenToFile(kScreenshotFile, [title, description, to](bool, const std::string& path) {
        // The pointer to the path is needed only during this call, as share copies the text into
        // its JSON before returning.
        share(title, description, &path, to);
    });
}
