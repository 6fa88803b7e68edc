/*
 * Checks that a remote picture is fetched once, stored under game_tmp in the writable folder,
 * shown in the given sprite and served from the stored copy later. A loopback HTTP server hands
 * out a real PNG or plain text and counts its requests, which is how the tests tell a cache hit
 * from a download. Loads finish some time after the call, so the tests start a load, call settle()
 * and then compare the sprite's picture size, the stored file and the counter.
 */
#include "MGF/Net/MGF_Mgr_NetImage.h"

#include "engine/core/WeakPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/ui/Panel.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThread.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WritableFolder.h"

#include <atomic>

namespace {

/// A 3x2 picture as PNG bytes.
std::string pictureBytes(const test::TempFolder& folder)
{
    // Four bytes per pixel, so 3 * 2 * 4 = 24 bytes, all 200. The 3x2 size differs from the 1x1
    // placeholder, so a sprite's size alone tells which picture it shows.
    engine::Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200)};
    const auto path = folder.path() / "made.png";
    EXPECT_TRUE(image.savePng(path.string()));
    return folder.read("made.png");
}

class NetImageTest : public test::SceneFixture
{
protected:
    // Members are built in declaration order, so folder must stay declared before png, whose
    // initialiser writes and reads a file in it.
    NetImageTest() : png(pictureBytes(folder))
    {
        // Both routes count their requests. A path without a route, such as the one settle() asks
        // for, leaves the counter alone.
        server.server().Get("/pic.png", [this](const httplib::Request&, httplib::Response& out) {
            ++requests;
            out.set_content(png, "image/png");
        });
        server.server().Get("/junk", [this](const httplib::Request&, httplib::Response& out) {
            ++requests;
            out.set_content("not a picture", "text/plain");
        });
    }

    /// A sprite with a 1x1 default picture, held by the test as a screen would hold it.
    engine::Ptr<engine::Sprite> placeholder()
    {
        return engine::Sprite::createWithTexture(engine::Texture::createWithPixels({0, 0, 0, 255}, 1, 1));
    }
    static engine::Size pictureSize(engine::Sprite& sprite) { return sprite.getTexture()->getContentSize(); }
    /// Waits for what is in flight to land by sending one more request behind it.
    void settle()
    {
        // This relies on requests completing in the order they were sent: once the last one is
        // done, the earlier ones are too. No route serves the path, so the server answers 404, and
        // the completion runs for that as well.
        bool done = false;
        auto request = engine::make<engine::HttpRequest>();
        request->setUrl(server.url("/none"));
        request->setCompletion([&](engine::HttpClient&, engine::HttpResponse&) { done = true; });
        engine::HttpClient::shared().send(request);
        ASSERT_TRUE(test::stepUntil([&] { return done; }));
    }

    test::WritableFolder folder;
    const std::string png;
    test::LoopbackServer server;
    // Atomic because the handlers count on the server's threads while the test reads on its own.
    std::atomic<int> requests{0};
};

TEST_F(NetImageTest, DownloadsOnceAndServesTheCacheAfter)
{
    auto sprite = placeholder();
    EXPECT_EQ(MGF_Mgr_NetImage::createNetImage(server.url("/pic.png"), "friend1.jpg", sprite), sprite.get());
    EXPECT_EQ(pictureSize(*sprite), (engine::Size{1, 1})) << "the default shows until the picture lands";
    settle();
    EXPECT_EQ(pictureSize(*sprite), (engine::Size{3, 2}));
    EXPECT_EQ(folder.read("game_tmp/friend1.jpg"), png);
    // The timeouts belong to the one shared client and not to a request, so they can still be read
    // after the download has ended.
    EXPECT_EQ(engine::HttpClient::shared().connectTimeout(), 30);
    EXPECT_EQ(engine::HttpClient::shared().readTimeout(), 30);

    auto again = placeholder();
    // The size is compared without a settle() in between, so the stored picture must be set within
    // the call itself.
    MGF_Mgr_NetImage::createNetImage(server.url("/pic.png"), "friend1.jpg", again);
    EXPECT_EQ(pictureSize(*again), (engine::Size{3, 2})) << "from the cache, at once";
    EXPECT_EQ(MGF_Mgr_NetImage::createNetImage(server.url("/pic.png"), "friend1.jpg", nullptr), nullptr);
    settle();
    // Three calls used this name, the last without a sprite, and only the first reached the
    // server.
    EXPECT_EQ(requests, 1);
}

TEST_F(NetImageTest, NamesAndUrlsThatAreNoneLoadNothing)
{
    auto sprite = placeholder();
    // A name has to be a plain file name: an empty one, one that climbs to a parent and one with a
    // folder in it are refused. The caller still gets its sprite back with the default picture.
    for (const char* name : {"", "../settings.json", "a/b.jpg"})
        EXPECT_EQ(MGF_Mgr_NetImage::createNetImage(server.url("/pic.png"), name, sprite), sprite.get()) << name;
    for (const char* url : {"", "file:///etc/hostname", "ftp://127.0.0.1/x"})
        MGF_Mgr_NetImage::createNetImage(url, "friend2.jpg", sprite);
    // Nothing is stored under this name yet, and without a sprite to show it in no download
    // starts.
    EXPECT_EQ(MGF_Mgr_NetImage::createNetImage(server.url("/pic.png"), "friend3.jpg", nullptr), nullptr);
    // Gives a request sent by mistake the time to arrive; without it the zero below would prove
    // little.
    settle();
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(pictureSize(*sprite), (engine::Size{1, 1}));
}

TEST_F(NetImageTest, BytesThatAreNoPictureAreFetchedAgainNextTime)
{
    auto sprite = placeholder();
    MGF_Mgr_NetImage::createNetImage(server.url("/junk"), "friend4.jpg", sprite);
    settle();
    // The bytes are stored as they came, before anything shows whether they are a picture. The
    // next call with this name finds them unusable, downloads again and overwrites them, which
    // makes two requests in all.
    EXPECT_EQ(folder.read("game_tmp/friend4.jpg"), "not a picture");
    EXPECT_EQ(pictureSize(*sprite), (engine::Size{1, 1}));

    MGF_Mgr_NetImage::createNetImage(server.url("/pic.png"), "friend4.jpg", sprite);
    settle();
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(pictureSize(*sprite), (engine::Size{3, 2}));
    EXPECT_EQ(folder.read("game_tmp/friend4.jpg"), png);
}

TEST_F(NetImageTest, APictureForAClosedScreenIsCachedButNotShown)
{
    engine::WeakPtr<engine::Sprite> watched;
    {
        // The test's own reference ends with this block, as it would when a screen closes, so from
        // then on only the running load can keep the sprite alive.
        auto sprite = placeholder();
        watched = sprite.get();
        MGF_Mgr_NetImage::createNetImage(server.url("/pic.png"), "friend5.jpg", sprite);
    }
    step();
    EXPECT_FALSE(watched.expired()) << "the download holds it";
    settle();
    // One more frame after the completion lets the last reference go; only then can the weak
    // pointer expire.
    step();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(folder.read("game_tmp/friend5.jpg"), png);
}

TEST_F(NetImageTest, AnImageViewInALayoutMakesWayForThePicture)
{
    auto* layout = engine::ui::Panel::create();
    scene().addChild(layout);
    auto* other = engine::ui::Panel::create();
    scene().addChild(other);
    for (auto* parent : {layout, other}) {
        auto* view = engine::ui::ImageView::create();
        // Size, anchor, position and z-order are given values that a new sprite would hardly have
        // by itself, so the checks below show that they were carried over from the view.
        view->setContentSize({30, 30});
        view->setAnchorPoint({0, 1});
        view->setPosition({40, 50});
        parent->addChild(view, 7);
    }
    auto* view = static_cast<engine::ui::ImageView*>(layout->getChildren().front().get());
    MGF_Mgr_NetImage::upNetLayoutImage(server.url("/pic.png"), "friend6.jpg", view);
    settle();

    ASSERT_EQ(layout->getChildren().size(), 1u);
    // The layout still has one child, but it is now a sprite: the view was taken out and the
    // picture put in its place.
    auto* picture = dynamic_cast<engine::Sprite*>(layout->getChildren().front().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getAnchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(picture->getPosition(), (engine::Vec2{40, 50}));
    // The 3x2 picture is fitted into the 30x30 view with one scale for both axes: 30 / 3 = 10 by
    // width, 30 / 2 = 15 by height, and 10 is the one that stays within the view.
    EXPECT_FLOAT_EQ(picture->getScale(), 10.f);
    EXPECT_EQ(picture->getLocalZOrder(), 7);

    // From the cache now; a view whose parent is no layout is left where it is.
    auto* plain = engine::ui::ImageView::create();
    scene().addChild(plain);
    MGF_Mgr_NetImage::upNetLayoutImage(server.url("/pic.png"), "friend6.jpg", plain);
    EXPECT_EQ(plain->getParent(), &scene());
    EXPECT_EQ(requests, 1);
}

} // namespace
