#include "content/screens/adverts/house_cards.h"

#include <array>

#include "content/screens/kit/hooks.h"
#include "content/screens/tips.h"
#include "content/screens/title/title.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/services/ads_manager.h"
#include "platform/adverts/provider.h"

using adverts::Provider;

namespace {

constexpr int kBannerOrder = kit::kWindowOrder - 1;
constexpr int kWaitingOrder = kit::kPopupOrder + 10;
constexpr int kCardOrder = kit::kPopupOrder + 20;

/// The words and the bar of a card, in one of its two forms.
struct CardFace {
    Ref<Node> root;
    Ref<ui::Text> title;
    Ref<ui::Text> text;
    Ref<ui::Text> note;
    Ref<ui::Image> bar;
};

struct CardView : Component {
    /// How long a card that has run its time stays in view, holding the keys, so that a key meant to skip it does
    /// not press the button under it.
    static constexpr float kLingerSeconds = 0.3f;

    CardFace card;
    /// Where the game already stands, as in a pause, a card that nobody asked for stands below the window that is
    /// open, and leaves it to be read and worked.
    CardFace beside;
    Ref<Node> wayOut;  ///< For a card that the player did not ask for, and loses nothing by closing.

    void OnLateFrame() override {
        Provider& provider = Provider::Get();
        const adverts::Advert* advert = provider.Showing();
        if (advert && advert != shown_.lock().get()) Open(*advert);
        // It goes with the window that it stands by: the game that runs again must not wait for it.
        if (advert && beside.root->ActiveSelf() && Time::TheClock().scale > 0) {
            provider.Skip();
            advert = nullptr;
        }
        if (!advert && !shown_.expired()) Close();
        const float left = lingersUntil_ - Time::Real();
        if (!advert) card.root->SetActive(left > 0);
        card.root->Require<ui::Element>().alpha = advert ? 1 : Clamp01(left / kLingerSeconds);
        if (advert) lastWatched_ = provider.Watched();
        card.bar->fillAmount = beside.bar->fillAmount = lastWatched_;
    }

private:
    void Open(const adverts::Advert& advert) {
        const bool pays = advert.kind == adverts::Kind::Rewarded;
        const bool standsBeside = !pays && Time::TheClock().scale == 0;
        CardFace& face = standsBeside ? beside : card;
        const Tip tip = NextTip();
        face.title->text = tip.title;
        face.text->text = tip.text;
        face.note->text = pays ? "Watch to the end for your reward" : "Driving tip";
        wayOut->SetActive(!pays);
        card.root->SetActive(!standsBeside);
        beside.root->SetActive(standsBeside);
        shown_ = advert.weak_from_this();
        lastWatched_ = 0;
        lingersUntil_ = 0;
    }

    void Close() {
        constexpr float kRanItsTime = 0.95f;
        const bool ranOut = card.root->ActiveSelf() && lastWatched_ >= kRanItsTime;
        lingersUntil_ = ranOut ? Time::Real() + kLingerSeconds : 0;
        beside.root->SetActive(false);
        shown_.reset();
    }

    std::weak_ptr<const adverts::Advert> shown_;
    float lastWatched_ = 0;
    float lingersUntil_ = 0;
};

/// A banner would hide the controls under it, so its line takes no taps and fades once it can have been read.
struct BannerView : Component {
    static constexpr float kSeconds = 7;
    static constexpr float kFadeSeconds = 0.5f;

    Ref<ui::Element> line;
    Ref<ui::Text> text;

    void OnLateFrame() override {
        const adverts::Advert* banner = Provider::Get().NewestBanner();
        if (banner && banner != shown_.lock().get()) Show(*banner);
        line->alpha = Clamp01((shownAt_ + kSeconds - Time::Real()) / kFadeSeconds);
        node.Child(0).SetActive(banner && line->alpha > 0);
    }

private:
    void Show(const adverts::Advert& banner) {
        using namespace ui::anchor;
        constexpr std::array kPlaces{kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kCenter};
        shown_ = banner.weak_from_this();
        shownAt_ = Time::Real();
        text->text = NextTip().text;
        // Off the screen's edges, yet below the buttons that stand along the foot of a menu. A centred side stays
        // centred.
        const Vec2& place = kPlaces.at(static_cast<int>(banner.position));
        constexpr Vec2 kInset{8, 3};
        line->Pin(place, {place.x == 0.5f ? 0 : kInset.x, place.y == 0.5f ? 0 : kInset.y});
    }

    std::weak_ptr<const adverts::Advert> shown_;
    float shownAt_ = 0;
};

/// Hidden.
kit::Box AddOverlay(Node& parent, const std::string& name, int order, bool blocks) {
    Node& node = parent.AddChild(name);
    node.SetActive(false);
    const kit::Box overlay = kit::Canvas(node, order);
    node.Require<ui::Canvas>().modal = blocks;
    overlay->takesPointer = blocks;
    if (blocks) overlay.Plate(kit::TheTheme().scrim).Fill();
    return overlay;
}

/// Closes the card at a tap beside it, or at a key that would confirm or resume.
Node& AddWayOut(const kit::Box& overlay) {
    Node& layer = overlay.Layer("Beside the card");
    layer.Add<ui::PointerArea>().up.Add([](const Touch&) { Provider::Get().Skip(); });
    kit::EachFrame(layer, [] {
        using enum KeyCode;
        if (std::ranges::any_of(std::array{Enter, Space, PadA, PadStart}, Input::Pressed)) Provider::Get().Skip();
    });
    return layer;
}

void AddCard(Node& parent) {
    constexpr Vec2 kPicture{640, 260};
    constexpr title::Band kStageShown{90, 470};
    auto& view = parent.Add<CardView>();
    const kit::Box overlay = AddOverlay(parent, "HouseCard", kCardOrder, true);
    view.wayOut = AddWayOut(overlay);
    const kit::Box panel = overlay.Panel().At(kit::kCenter).Gap(12).Animated();
    title::AddBackdrop(panel.Group().Size(kPicture.x, kPicture.y), kStageShown);
    view.card.root = overlay.node;
    view.card.title = panel.Title("").Accent();
    view.card.text = panel.Text("").Width(kPicture.x);

    const kit::Box footer = panel.Row().Gap(24);
    const kit::Box progress = footer.Column().Grow();
    view.card.note = progress.Caption("");
    view.card.bar = *progress.Progress().Height(6);
    footer.Button("Skip", kit::kBackKeys, [] { Provider::Get().Skip(); }).Width(136);

    // Below the window that it stands by, which keeps the middle of the screen.
    constexpr float kBesideWidth = 560;
    constexpr float kIcon = 32;
    constexpr Vec2 kPad{16, 10};
    constexpr float kGap = 16;
    const kit::Box strip = AddOverlay(parent, "HouseTip", kCardOrder, false);
    const kit::Box tip = strip.Row().Pad(kPad.x, kPad.y).Gap(kGap).Backed().At(kit::kBottom, {0, 12});
    tip.Icon("lightbulb-outline", kIcon).Accent();
    const float wordsWidth = kBesideWidth - 2 * kPad.x - kIcon - kGap;
    const kit::Box words = tip.Column().Gap(2).Width(wordsWidth);
    const kit::Box heading = words.Row().Gap(kGap);
    view.beside.root = strip.node;
    view.beside.title = heading.Heading("").Accent().OneLine().Grow();
    view.beside.note = heading.Caption("").OneLine();
    view.beside.text = words.Text("").Width(wordsWidth);
    view.beside.bar = *words.Progress().Height(4);
}

void AddBannerLine(Node& parent) {
    auto& view = parent.AddChild("HouseBanner").Add<BannerView>();
    // Set as a tooltip is, so that it reads at a glance.
    const kit::Box line = AddOverlay(view.node, "Canvas", kBannerOrder, false).Row().Pad(12, 4).Gap(8).Backed();
    line.Icon("lightbulb-outline", 16).Accent();
    view.text = line.Caption("").Tint(kit::TheTheme().text).OneLine();
    view.line = *line;
}

kit::Box AddWaitingPanel(Node& parent, const std::string& name, const std::string& words, bool blocks) {
    const kit::Box overlay = AddOverlay(parent, name, kWaitingOrder, blocks);
    const kit::Box panel = overlay.Row().Pad(24, 16).Gap(16).Backed().Animated();
    panel.At(blocks ? kit::kCenter : kit::kTop, {0, blocks ? 0 : 96});
    panel.Spinner();
    panel.Heading(words).OneLine();
    return overlay;
}

Node& AddConfirmation(Node& parent) {
    const kit::Box overlay = AddOverlay(parent, "RewardConfirmationPanel", kWaitingOrder + 1, false);
    overlay.Chip("gift", "Watch one short tip to the end, and the reward is yours").At(kit::kCenter, {0, -88});
    return overlay;
}

}  // namespace

void AddHouseCards(AdsManager& ads) {
    ads.Adsreward = AddWaitingPanel(ads.node, "Adsreward", "Getting your reward ready", true);
    // The game runs on under this one, so it must not take the controls away.
    ads.Adsfeature = AddWaitingPanel(ads.node, "Adsfeature", "Welcome back. A tip is on its way", false);
    ads.RewardConfirmationPanel = AddConfirmation(ads.node);
    AddCard(ads.node);
    AddBannerLine(ads.node);
}
