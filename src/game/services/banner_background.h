#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "game/services/ads_manager.h"

namespace ui {
class Painter;
}

/// The top left corners of a placeholder and of its label, in pixels with y downwards.
struct BannerPositionValues {
    float posX = 0;
    float posY = 0;
    float labelX = 0;
    float labelY = 0;

    bool operator==(const BannerPositionValues&) const = default;
};

/// Draws a labelled box where a banner will appear, if the advert manager's `showBannerBackground` is set.
class BannerBgManager : public Component {
public:
    using Type = AdsManager::BannerAdTypes;

    struct Placeholder {
        Int2 size;  ///< Of its banner, in pixels. It is drawn somewhat larger, and not at all while either side is 0.
        Color color;
        Color borderColor;
    };
    Placeholder banner;
    Placeholder adaptive;
    Placeholder native;
    Color adLabelColor;
    int borderWidth = 3;
    int label_Widht = 20;
    int label_FontSize = 15;

    void OnCreate() override;

    // These take the size of a live banner, or else the usual one.
    void SetBannerSize(const adverts::Advert* view = nullptr);
    void SetAdaptivBannerSize(const adverts::Advert* view = nullptr);
    void SetNativeSize(const adverts::Advert* view = nullptr);
    void DestroyBannerBG() { banner.size = {}; }
    void DestroyAdaptiveBannerBG() { adaptive.size = {}; }
    void DestroyNativeG() { native.size = {}; }

    /// For a box of that size. The whole window is safe to draw in.
    BannerPositionValues GetBannerPosition(adverts::BannerPosition position, Int2 size, Type type) const;

private:
    void Draw(ui::Painter& painter, const Placeholder& placeholder, adverts::BannerPosition position, Type type) const;
};
