/*
 * Builds loading screens that wait, hidden, until their caller shows them. A LoadingScreen lays
 * out the picture, the bar and the percentage, and AddLoader then puts a SceneLoader on its cover
 * and hands it the bar and the number to fill. The plain panel adds a driving tip. The level panel
 * prepares both a tip and a set of lessons and leaves them to a VideoSelector on the same node.
 */
#include "content/screens/loading_panel.h"

#include "content/screens/tips.h"
#include "content/screens/title/title.h"
#include "engine/animation/animator.h"

namespace {

constexpr float kWordmarkWidth = 640;
constexpr Vec2 kFooterInset{48, 32};

struct FreshTip : Component {
    Ref<ui::Text> title;
    Ref<ui::Text> text;

    // Runs at each showing, not once at creation, and so moves on to the next tip every time.
    void OnEnable() override {
        const Tip tip = NextTip();
        title->text = tip.title;
        text->text = tip.text;
    }
};

struct Lesson {
    const char* title;
    std::vector<KeyCode> keys;
    const char* text;
};

/// One lesson after another, over the time that the first level takes to load.
kit::Box AddLessons(const kit::Box& parent) {
    const Lesson lessons[] = {
        {"Drive", {KeyCode::W, KeyCode::S}, "Throttle and brake. The pedals on the screen do the same."},
        {"Steer", {KeyCode::A, KeyCode::D}, "Follow the trail, and keep an eye on the clock and the fuel."},
        {"Look", {KeyCode::C}, "Change the camera, or drag the view to look around."},
        {"Finish", {}, "Drive under the chequered banner before the clock runs out."},
    };
    const kit::Box all = parent.Column().Named("Lessons");
    Animation& show = all.node.Add<Animator>().Add("Lessons", VideoSelector::kFirstLevelSeconds);
    for (size_t i = 0; i < std::size(lessons); ++i) {
        // Rows start hidden; each event of the animation shows its own row and hides the others.
        const kit::Box row = all.Row().Gap(12).Hidden();
        row.Heading(lessons[i].title).Accent();
        for (const KeyCode key : lessons[i].keys) row.KeyCap(key);
        row.Text(lessons[i].text).OneLine();
        // Spreads the starts evenly: four lessons begin at 0, 1/4, 1/2 and 3/4 of the length. The
        // event keeps the node's address, because row itself is gone after this pass of the loop.
        show.At(show.length * i / std::size(lessons), [&list = all.node, shown = &row.node] {
            for (Node* lesson : list.Children()) lesson->SetActive(lesson == shown);
        });
    }
    return all;
}

SceneLoader& AddLoader(const LoadingScreen& screen) {
    // The cover is hidden before the loader is added, so the loader, which is set to run at its
    // start, waits until the caller has named the scene and shown the panel.
    auto& loader = screen.cover.Hidden().node.Add<SceneLoader>();
    loader.loadingBar_I = screen.bar;
    loader.loadingValue_T = screen.value;
    loader.executeInStart = loader.autoLoadNextSceneOnComplete = true;
    screen.value->text = "0%";
    return loader;
}

kit::Box AddPicture(Node& parent, const std::string& name, std::function<float()> wordmarkRevealed) {
    const kit::Box cover = kit::Cover(parent, name);
    title::AddBackdrop(cover);
    title::AddWordmark(cover, kWordmarkWidth, std::move(wordmarkRevealed)).At(kit::kTop, {0, 88});
    return cover;
}

}  // namespace

// The message is built inside the cover, so cover must stay declared before message. The bar
// reaches from 32 to 38 units above the bottom and the message starts at 32 + 20 = 52, which
// leaves 14 between them.
LoadingScreen::LoadingScreen(Node& parent, const std::string& name, std::function<float()> wordmarkRevealed)
    : cover(AddPicture(parent, name, std::move(wordmarkRevealed))),
      message(cover.Column().Along(kit::kBottom, kFooterInset + Vec2(0, 20))) {
    value = cover.Number("").At(kit::kBottomRight, kFooterInset + Vec2(0, 18));
    bar = *cover.Progress().Height(6).Along(kit::kBottom, kFooterInset);
}

kit::Box LoadingScreen::AddTip() const {
    const kit::Box row = message.Row().Gap(16).Named("Tip");
    row.node.Add<FreshTip>([&](FreshTip& tip) {
        tip.title = row.Heading("").Accent().OneLine();
        tip.text = row.Text("").OneLine();
    });
    return row;
}

SceneLoader& AddLoadingPanel(Node& parent, float seconds) {
    const Assembly assembly;
    const LoadingScreen screen(parent, "LoadingPanel");
    screen.AddTip();
    SceneLoader& loader = AddLoader(screen);
    loader.waitTimeToLoad = seconds;
    return loader;
}

SceneLoader& AddLevelLoadingPanel(Node& parent) {
    const Assembly assembly;
    const LoadingScreen screen(parent, "LoadingPanel");
    SceneLoader& loader = AddLoader(screen);
    // Unlike the plain panel's loader, this one starts disabled, so showing the panel does not by
    // itself set it going.
    loader.SetEnabled(false);
    auto& videos = loader.node.Add<VideoSelector>();
    videos.RegularVideo = screen.AddTip().Hidden();
    videos.FirstLevelVideo = AddLessons(screen.message).Hidden();
    return loader;
}
