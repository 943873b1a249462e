/*
 * Runs one gate at a time as a scene object, from request to answer. Show creates the object;
 * Awake builds the blocker, the dimming and the texts; OnEnable picks a direction, resets the
 * decision and subscribes to the finger events. Those events, and the right-button events read in
 * Update, go to the decision object, and when it says so BeginClosing starts a short timed
 * sequence that destroys the gate. The answer is given in OnDestroy, so a normal close and a scene
 * change both reach the caller. gVisible is the shared flag that admits or refuses a new gate.
 */
#include "game/services/parental_gate/parental_lock.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/gui/interface.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/sequence/sequence.h"
#include "game/common/fullscreen_overlay.h"
#include "game/services/device_info.h"

namespace game {

namespace {

engine::Ref<ParentalLock> gCurrent;
bool gVisible = false;

std::shared_ptr<engine::Font> LoadFont(const std::string& path) {
    // Fonts come by resource name only: a file path in the text cannot reach the disk.
    if (auto font = engine::Resources::Load<engine::Font>(path)) return font;
    engine::Log::Warning("[gate] no font '" + path + "'; using the default font");
    return engine::Font::Default();
}

}  // namespace

void ParentalLock::Show(ParentalLockDelegate onComplete) {
    if (gVisible) {
        engine::Log::Info("[gate] a gate is already open; answering the new request no");
        // The refused caller is answered before Show returns, so its callback must be ready to run
        // at once.
        if (onComplete) onComplete(false);
        return;
    }
    gVisible = true;
    auto* object = engine::GameObject::Create("ParentalLock");
    auto* lock = object->AddComponent<ParentalLock>();
    lock->OnComplete = std::move(onComplete);
    lock->guiActive = true;
}

bool ParentalLock::visible() {
    return gVisible;
}

ParentalLock* ParentalLock::Current() {
    return gCurrent.Get();
}

void ParentalLock::Awake() {
    gCurrent = this;
    resolution = DisplayMetricsUtil::ResolutionFor(engine::Screen::dpi());
    transform()->SetLocalScale(engine::Vector3(0.0f));
    transform()->SetLocalPosition(engine::Vector3(0.5f, 0.5f, 0.0f));

    // An invisible interface element over the whole screen keeps the scene's own buttons from
    // taking the fingers meant for the gate.
    auto* blockerObject = engine::GameObject::Create("GateBlocker", transform());
    blockerObject->AddComponent<engine::Canvas>()->sortingOrder = 300;
    blocker_ = blockerObject->AddComponent<engine::CanvasElement>();
    blocker_->rect = {0, 0, float(engine::Screen::width()), float(engine::Screen::height())};

    auto* dim = gameObject()->AddComponent<FullscreenOverlay>();
    dim->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    dim->GUIDepth = 1;  // under the card

    const ParentalLockMetrics metrics = MetricsFor(Size());
    background = engine::Resources::Load<engine::Texture2D>(std::string("parental_lock") +
                                                            metrics.texSuffix);
    if (!background) engine::Log::Warning("[gate] no card texture; drawing the words alone");

    const std::string language = DeviceInfo::GetString("Language");
    if (auto text =
            engine::Resources::Load<engine::TextAsset>(ParentalLockLocalization::kResourcePath)) {
        texts_ = ParentalLockLocalization::Parse(text->text(), language);
    } else {
        engine::Log::Warning("[gate] no localization text; using the built-in English texts");
        texts_ = ParentalLockLocalization::Defaults();
    }
    titleFont = messageFont = LoadFont(texts_.font);
    fontPadding = texts_.fontPadding;
}

void ParentalLock::OnEnable() {
    // Begin comes before the subscriptions because it clears the finger count and the result; the
    // instruction is then built from the direction it stored.
    decision_.Begin(ParentalLockDecision::RandomDirection(), engine::Time::time());
    instruction_ = texts_.Instruction(direction());
    // The card shows the direction to anyone who looks; the log says it for scripted sessions.
    const char* names[] = {"", "right", "left", "", "up", "", "", "", "down"};
    // The direction's value is a single bit, 1, 2, 4 or 8, and indexes the table directly; the
    // empty slots only fill the gaps between those values.
    engine::Log::Info(std::string("[gate] open, asking for a two-finger swipe ") +
                      names[int(direction())]);
    using engine::FingerGestures;
    // The handlers capture this, so OnDisable has to remove them by the ids kept here before the
    // object goes away.
    downId_ = FingerGestures::OnFingerDown.Subscribe([this](int index, engine::Vector2) {
        decision_.OnFingerDown();
        engine::Log::Debug(
            "OnFingerDown -> Fingers down: " + std::to_string(decision_.fingersDown()) +
            " (finger " + std::to_string(index) + ")");
    });
    upId_ = FingerGestures::OnFingerUp.Subscribe([this](int, engine::Vector2, float held) {
        // A finger that was down before the gate subscribed has no counted press, so with a count
        // of zero its lift is logged and dropped here.
        if (decision_.fingersDown() == 0) {
            engine::Log::Debug("Finger up without being down");
            return;
        }
        engine::Log::Debug("OnFingerUp -> Fingers down: " +
                           std::to_string(decision_.fingersDown()));
        // The finger lifting is no longer among the touches when its up is raised.
        if (decision_.OnFingerUp(engine::Time::time(), held, FingerGestures::touchCount()) ==
            ParentalLockDecision::FingerUp::Close)
            BeginClosing();
    });
    swipeId_ = FingerGestures::OnTwoFingerSwipe.Subscribe(
        [this](engine::Vector2, engine::SwipeDirection d, float) {
            // With counted fingers still on the screen this only records the result, and closing
            // is left to the last lift; a touchpad scroll, with no finger counted, closes at once.
            if (decision_.OnTwoFingerSwipe(d)) BeginClosing();
        });
}

void ParentalLock::Update() {
    // The screen size can change while the gate is open, so the blocker is fitted to it again on
    // each update.
    if (auto* blocker = blocker_.Get())
        blocker->rect = {0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
    for (const engine::InputEvent& e : engine::Input::frameEvents()) {
        if (e.kind == engine::InputEvent::Kind::RightButtonDown)
            decision_.OnRightButtonDown(e.position);
        else if (e.kind == engine::InputEvent::Kind::RightButtonUp &&
                 decision_.OnRightButtonUp(e.position))
            BeginClosing();
    }
}

void ParentalLock::OnGUI() {
    if (!guiActive) return;
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    const ParentalLockMetrics m = MetricsFor(Size());
    const float s = m.contentScale;
    // Without its texture the card keeps the size the small one has, scaled.
    const float w = background ? float(background->width()) : 300.0f * s;
    const float h = background ? float(background->height()) : 190.0f * s;

    // The GUI depth is shared with other immediate-mode drawing, so the old value is put back at
    // the end.
    const int savedDepth = engine::GUI::depth;
    engine::GUI::depth = 0;
    if (background) engine::GUI::DrawTexture({W / 2 - w / 2, H / 2 - h / 2, w, h}, background);

    engine::GUIStyle title;
    title.font = titleFont;
    title.fontSize = m.titleFontSize;
    title.alignment = engine::TextAnchor::MiddleCenter;
    title.padding.bottom = int(s * float(fontPadding));
    title.textColor = engine::Color(0.24f, 0.17f, 0.24f, 1.0f);  // the palette's ink
    // Both text boxes are placed from the screen's centre. On a screen 1000 high, at scale 2
    // without a texture, the card is 380 high, the title box runs from 378.4 to 418.4 and the
    // message box from 512 to 592.
    engine::GUI::Label({W / 2 - w / 2, H / 2 - 0.32f * h, w, 20.0f * s}, texts_.title, title);

    engine::GUIStyle message = title;
    message.font = messageFont;
    message.fontSize = m.messageFontSize;
    message.textColor = engine::Color::Black();
    engine::GUI::Label({W / 2 - w / 2, H / 2 + 6.0f * s, w, 40.0f * s}, instruction_, message);
    engine::GUI::depth = savedDepth;
}

void ParentalLock::OnDisable() {
    engine::FingerGestures::OnFingerDown.Unsubscribe(downId_);
    engine::FingerGestures::OnFingerUp.Unsubscribe(upId_);
    engine::FingerGestures::OnTwoFingerSwipe.Unsubscribe(swipeId_);
}

void ParentalLock::OnDestroy() {
    // However the gate goes (closed, or swept away by a scene change), it answers once and
    // leaves room for the next one.
    gVisible = false;
    if (answered_) return;
    answered_ = true;
    // The visible flag is already cleared at this point, so the callback may itself call Show and
    // be accepted.
    if (auto callback = std::move(OnComplete)) callback(decision_.result());
}

ParentalLockSize ParentalLock::Size() const {
    return ParentalLockSizeFor(resolution, engine::Screen::width(), engine::Screen::height());
}

// The decision's closing flag lets one close through per opening; stopping a sequence of the same
// name first also keeps two from running side by side.
void ParentalLock::BeginClosing() {
    StopSequence("Closing");
    StartSequence(Closing(), "Closing");
}

// The object is destroyed about 0.4 seconds after the decision: 0.1 with the card still drawn,
// then 0.3 without it. The blocker is a child of this object and stays in place meanwhile, so late
// touches are still held back from the scene's buttons.
engine::Sequence ParentalLock::Closing() {
    co_await engine::Seconds(kCloseDelay);
    guiActive = false;
    if (auto* dim = GetComponent<FullscreenOverlay>()) dim->SetEnabled(false);
    co_await engine::Seconds(kFadeDelay);
    gVisible = false;
    engine::Destroy(gameObject());
}

}  // namespace game
