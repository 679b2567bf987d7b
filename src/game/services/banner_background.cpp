/*
 * Draws placeholder boxes behind the places where banners will appear. The setters store a
 * banner's size, and each draw reads the manager's current positions, turns size and position into
 * corners with GetBannerPosition, and paints the box, its frame and its label. Positions are
 * worked out with y downwards and flipped just before painting.
 */
#include "game/services/banner_background.h"

#include "engine/render/screen.h"
#include "engine/ui/graphics.h"
#include "engine/ui/painter.h"

using adverts::BannerPosition;

namespace {

constexpr int kCanvasOrder = 310;

// All in pixels.
constexpr Int2 kBannerSize{320, 55};
constexpr Int2 kNativeSize{300, 255};
constexpr int kAdaptiveHeight = 35;
constexpr Int2 kMargin{30, 20};
constexpr int kAdaptiveMargin = 30;
/// How far a box reaches past the screen's top, left or right edge, and past its bottom one.
constexpr int kOverhang = 10;
constexpr int kBottomOverhang = 5;
constexpr int kTopLeftLabelHeight = 12;
constexpr Vec2 kBannerLabelShift{0, 4};
constexpr Vec2 kNativeLabelShift{-350, -4};

bool SmartBanners() {
    return AdsManager::Instance && AdsManager::Instance->HasSmartbanner;
}

// The live size counts only if both sides are positive; a banner without a size yet gets the usual
// one. On a screen 1920 wide, a full-width standard banner becomes 1920 by 55.
Int2 SizeOr(const adverts::Advert* view, Int2 usual, bool fullWidth) {
    const Int2 live = view ? view->PixelSize() : Int2();
    return live.x > 0 && live.y > 0 ? live : Int2(fullWidth ? Screen::Size().x : usual.x, usual.y);
}

}  // namespace

void BannerBgManager::OnCreate() {
    ui::DrawOverScreen(node, kCanvasOrder, [this](ui::Painter& painter, const Rect&) {
        const AdsManager* ads = AdsManager::Instance;
        // Checked at each draw, so the boxes follow the manager's flag at once and vanish if the
        // manager is gone.
        if (!ads || !ads->showBannerBackground) return;
        Draw(painter, banner, ads->smallBanneradPosition, Type::BANNER);
        Draw(painter, adaptive, ads->adeptiveBanneradPosition, Type::ADAPTIVE);
        Draw(painter, native, ads->bigBanneradPosition, Type::NATIVE);
    });
}

void BannerBgManager::SetBannerSize(const adverts::Advert* view) {
    banner.size = SizeOr(view, kBannerSize, SmartBanners());
}

void BannerBgManager::SetAdaptivBannerSize(const adverts::Advert* view) {
    // The width of 0 is never used, because full width takes the screen's instead.
    adaptive.size = SizeOr(view, {0, kAdaptiveHeight}, true);
}

void BannerBgManager::SetNativeSize(const adverts::Advert* view) {
    native.size = SizeOr(view, kNativeSize, SmartBanners());
}

// On a 1920 by 1080 screen with the default border and label sizes, a 350 by 75 BANNER box at Top,
// without smart banners, gets its corner at (785, -10) and its label at (1115, 47). At Bottom the
// corner's y is 1080 - 75 + 5 = 1010 and the label's is 1013.
BannerPositionValues BannerBgManager::GetBannerPosition(BannerPosition position, Int2 size, Type type) const {
    using enum BannerPosition;
    const bool left = position == TopLeft || position == BottomLeft;
    const bool right = position == TopRight || position == BottomRight;
    const bool bottom = position == Bottom || position == BottomLeft || position == BottomRight;
    const Int2 screen = Screen::Size();
    const int overhang = screen.x >= screen.y ? 1 : 0;  // Only in landscape.

    // Starts centred on both axes; the lines below move only the axes that the position names.
    Int2 corner = screen / 2 - size / 2;
    if (left) corner.x = -overhang * kOverhang;
    if (right) corner.x = screen.x - size.x + overhang * kOverhang;
    // Also catches the bottom positions, which the next line then overrides.
    if (position != Center) corner.y = -overhang * kOverhang;
    if (bottom) corner.y = screen.y - size.y + overhang * (kBottomOverhang + (type == Type::NATIVE ? kOverhang : 0));

    // Starts in the box's lower right corner. A right-hand box moves it to the left edge and a
    // bottom box to the upper edge, so that it stays on the side facing the middle of the screen.
    Int2 label = corner + size - Int2(label_Widht, borderWidth + (left ? kTopLeftLabelHeight : label_FontSize));
    if (right) label.x = corner.x + borderWidth;
    if (bottom) label.y = corner.y + borderWidth;
    if (!left && !right && type == Type::BANNER && SmartBanners()) label.x -= borderWidth + label_FontSize;

    // Done after the label, which therefore keeps the place worked out from the unadjusted corner.
    if (type == Type::ADAPTIVE) corner.x = 0;
    return {float(corner.x), float(corner.y), float(label.x), float(label.y)};
}

void BannerBgManager::Draw(ui::Painter& painter, const Placeholder& placeholder, BannerPosition position,
                           Type type) const {
    if (placeholder.size.x <= 0 || placeholder.size.y <= 0) return;
    // An adaptive box spans the screen whatever width is stored, with 30 added to its height: 35
    // becomes 65. The others grow by the margin, so 320 by 55 becomes 350 by 75.
    const Int2 size = type == Type::ADAPTIVE ? Int2(Screen::Size().x, placeholder.size.y + kAdaptiveMargin)
                                             : placeholder.size + kMargin;
    const BannerPositionValues at = GetBannerPosition(position, size, type);
    // The painter's y grows upwards, so the box below extends from its top left corner by
    // subtracting the height.
    const auto upwards = [](Vec2 point) { return Vec2(point.x, Screen::Size().y - point.y); };

    const Vec2 topLeft = upwards({at.posX, at.posY});
    const Rect box{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    painter.Quad(box, placeholder.color);
    painter.Frame(box, placeholder.borderColor, borderWidth);

    const Vec2 shift = type == Type::BANNER ? kBannerLabelShift : type == Type::NATIVE ? kNativeLabelShift : Vec2();
    // The shift is added before the flip, so a positive y moves the label down: 4 pixels for a
    // standard banner.
    painter.Label(type == Type::NATIVE ? "ADVERTISEMENT" : "AD", upwards(Vec2(at.labelX, at.labelY) + shift),
                  {ui::Font::Strong, float(label_FontSize)}, adLabelColor, ui::anchor::kTopLeft);
}
