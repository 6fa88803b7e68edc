/*
 * Fits the game to the screen: the square design area covers the frame, and the scene is moved to
 * the strip of it that shows. The longer side fixes the scale and the visible size in design
 * units, which are stored for the views and then passed to the dynamic views and the root layer.
 */
#include "MGF/App/MGF_App.h"

#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>

void MGF_App::onChangeScreenSize(int width, int height, bool landscape, engine::Scene* scene)
{
    engine::Director& director = engine::Director::instance();
    if (!scene)
        scene = director.getRunningScene();
    // Both sides must be positive, since each serves as a divisor below.
    if (!scene || !m_pModel || width <= 0 || height <= 0)
        return;

    const engine::Size frame = director.getFrameSize();
    const float longSide = std::max(frame.width, frame.height), shortSide = std::min(frame.width, frame.height);
    director.setFrameSize(width > height ? engine::Size{longSide, shortSide} : engine::Size{shortSide, longSide});
    director.setDesignResolutionSize({g_fMaxDesignedDimension, g_fMaxDesignedDimension},
                                     engine::ResolutionPolicy::NoBorder);

    const float side = g_fMaxDesignedDimension;
    float scale = 1;
    int visibleWidth = 0, visibleHeight = 0;
    if (width > height) {
        // For 1920 x 1080 the strip is 2048 / 1920 * 1080 = 1152 high, so the scene moves up by
        // (2048 - 1152) / 2 = 448. With a design width of 1024 the scale would be 2 and the
        // visible height 576, which fills the same 1152.
        Abs_MGF_UI_View::m_ptVScenePoint = {0, (side - side / width * height) / 2};
        scale = side / m_pModel->m_nDesignWidth;
        visibleWidth = m_pModel->m_nDesignWidth;
        // Multiplied in 64 bits and divided last, so the product cannot overflow and only the
        // final fraction is cut off.
        visibleHeight = static_cast<int>(static_cast<std::int64_t>(height) * m_pModel->m_nDesignWidth / width);
    } else {
        Abs_MGF_UI_View::m_ptVScenePoint = {(side - side / height * width) / 2, 0};
        scale = side / m_pModel->m_nDesignHeight;
        visibleHeight = m_pModel->m_nDesignHeight;
        visibleWidth = static_cast<int>(static_cast<std::int64_t>(width) * m_pModel->m_nDesignHeight / height);
    }
    scene->setPosition(Abs_MGF_UI_View::m_ptVScenePoint);
    if (m_pRootLayer)
        m_pRootLayer->setScale(scale);

    // Stored before the two calls that pass the change on, so that code they reach can read the
    // new values.
    Abs_MGF_UI_View::m_csVisibleArea = {static_cast<float>(visibleWidth), static_cast<float>(visibleHeight)};
    Abs_MGF_UI_View::m_fAutoScale = scale;
    MGF_Mgr_DynamicView::autoChangeSize(static_cast<float>(visibleWidth), static_cast<float>(visibleHeight), landscape,
                                        scale);
    if (m_pRootLayer)
        m_pRootLayer->changeSize(visibleWidth, visibleHeight);
}
