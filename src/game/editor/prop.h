#pragma once

#include "engine/math/random.h"
#include "game/maps/level_editor_resources.h"
#include "game/maps/records.h"

class Collider;
class SkinnedMesh;
struct PhysicsMaterial;

/// Where a prop joins another of its type. Its forward points out of the prop.
struct SnapPoint {
    Ref<Node> transform;
    Ref<Node> leftAffector;  ///< The joint's corners: bones that bend the prop.
    Ref<Node> rightAffector;
    Vec3 leftAffectorDefPos;
    Vec3 rightAffectorDefPos;
    bool busy = false;

    bool HasCorners() const { return leftAffector && rightAffector; }
    void ResetAffectors() const;
};

/// A piece of a prop on which it scatters debris.
struct DebrisRect {
    Ref<Node> FL;
    Ref<Node> FR;
    Ref<Node> RL;

    Vec3 GetRandomPos(Random& random) const;
};

/// Something that an author places on a map: a piece of road, an obstacle, a building, a spawn point.
class Prop : public Component {
public:
    /// A copy of an entry of `propsDictionary`, initialized, under the props' parent.
    static Prop& Create(int propID);
    static Prop& Create(const PropRecord& record);

    int propID = -1;
    PropType propType = PropType::General;
    std::string propName;
    float circleDrawerSizeMultiplier = 1;
    Ref<Collider> placementCollider;  ///< What is picked while editing, for a prop that is not solid until it is baked.
    Ref<Node> highlightedObject;
    Ref<Node> frontSupport;
    Ref<Node> rearSupport;
    float minScale = 1;
    float maxScale = 5;
    float defaultScale = 1;
    float minLift = 0;
    float maxLift = 5;
    float currentLift = 0;
    std::shared_ptr<PhysicsMaterial> physicMaterial;
    bool initialized = false;

    // ---- Two parts that the author can switch on
    Ref<Node> extra0;
    Ref<Node> extra1;
    std::string extra0Name;
    std::string extra1Name;
    bool extra0Enabled = false;
    bool extra1Enabled = false;

    // ---- Snapping
    std::vector<SnapPoint> snapPoints;  ///< Not resized once the prop is built.
    float snapRadius = 0;
    bool snapAngle = false;
    bool snapPosition = false;
    float Xangle = 0;  ///< The pitch and the yaw across the joint that was bent last.
    float Yangle = 0;
    // How far a joint's corners move for a right angle.
    float maxHeightIncrement = 0;
    float maxSideIncrement = 0;
    float maxCorrectingSizeIncrement = 0;

    // ---- Debris
    std::vector<TemplatePtr> debrisTemplates;
    std::vector<DebrisRect> debrisRects;
    Ref<Node> debrisParent;
    float minDebrisScale = 0.2f;
    float maxDebrisScale = 1;
    int maxDebrisCount = 0;
    int debrisSeed = 0;
    int debrisCount = 0;

    void Initialize();
    /// -1 for either picks one at random.
    void PlaceDebris(int seed, int count);
    void ToggleExtra0(bool on);
    void ToggleExtra1(bool on);
    void Highlight(bool on);
    void ebableHL() { Highlight(true); }
    void disableHL() { Highlight(false); }

    /// Joins the snap points in reach, lets go of the others, and eases the prop into line. True if it was moved.
    bool DoSnapping();
    void ResetSnapping();
    int snappedPointsCount() const;
    /// Null when all are busy.
    const SnapPoint* ClosestFreeSnapPoint(Vec3 toPosition) const;
    /// The first point that faces the other one, or -1.
    int GetSuitableSnapPointID(const SnapPoint& otherSnapPoint) const;

    /// Makes the prop solid as it is bent now, for a test drive.
    void PreBakeProp();
    void CancelPreBake();
    /// Makes it plain scenery for good. This component goes.
    void BakeProp();

    PropRecord Record() const;
    void Apply(const PropRecord& record);
    std::string Serialize() const { return Record().Serialize(); }
    void Deserialize(std::string_view data) { Apply(Deserialized<PropRecord>(data)); }

    void OnStart() override;

private:
    /// A snap point of another prop.
    struct Attachment {
        Ref<Prop> prop;
        int index;

        SnapPoint& Point() const { return prop->snapPoints.at(index); }
        bool operator==(const Attachment& other) const {
            return prop.Get() == other.prop.Get() && index == other.index;
        }
    };

    std::optional<Attachment> PartnerAt(Collider& collider, const SnapPoint& own);
    void Attach(int index, const Attachment& partner);
    void TurnTowards(int index, const SnapPoint& other);
    bool MoveTowards(const SnapPoint& own, const Attachment& partner);
    void Bend(const SnapPoint& own, const SnapPoint& other);
    void ReleaseAllBut(const std::vector<Attachment>& kept);
    void OnPropDetached(const Prop& otherProp);

    std::vector<Ref<SkinnedMesh>> BendingMeshes();
    Node& Solidify(SkinnedMesh& skin);
    /// Returns the pieces that found no ground.
    std::vector<Ref<Node>> DropDebris();

    std::vector<Attachment> attachedSnapPoints;
    std::vector<float> offsets;  ///< Degrees from the prop's forward to each snap point's.
    std::vector<Ref<Node>> preBakedMeshes;
};

/// A prop that only the author sees, with a label that faces the camera.
class SystemProp : public Prop {
public:
    Ref<Node> text;
    Ref<Node> visualElementsParent;

    void RemoveEditorGizmos();

    void OnFrame() override;
};
