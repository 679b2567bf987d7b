#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

class Terrain;
namespace ui {
class Image;
}

/// The HUD's map: the ground from above, the routes drawn over it, and a marker for each vehicle. Its two pictures are
/// the assets that `PictureName` names. A marker is anchored at their bottom left corner, and its picture points right.
class NavigationMap : public Component {
public:
    Ref<ui::Image> MapBackgroundImage, MapElementsImage;
    Ref<ui::Image> PlayerMarker;  ///< The root of a template, which the other markers are made from too.
    Color PlayerMarkerColor, OtherCarsMarkerColor;
    std::vector<Ref<Node>> OtherCars;
    std::vector<Ref<ui::Image>> OtherCarsMarkers;
    int imageResolution = 400;  ///< The side of the routes' picture.

    /// For this scene; `layer` is "Background" or "Elements".
    static std::string PictureName(std::string_view layer);
    /// The pixel of a place in the world.
    Int2 MapCoordinates(Vec3 position) const;
    /// The same in the HUD's units, from the corner of the pictures.
    Vec2 PlaceOnMap(Vec3 position) const;

    // ---- Drawing the routes, while the scene is built
    TexturePtr EventStamp;
    Color StartStampColor, FinishStampColor;
    int penRadius = 0;  ///< Pixels that a line reaches to each side.
    TexturePtr texture;

    void BakeMap();
    /// Both ends included. What lies outside the picture is left out.
    void DrawBresenhamsAlghorytmLine(Int2 from, Int2 to, Color color);

    void OnStart() override;
    void OnFrame() override;

private:
    bool ChooseTerrain();
    void PlaceMarker(ui::Image& marker, const Node& car) const;
    void RebuildMarkers();
    void Stamp(Int2 center, Color tint);
    void Dot(Int2 center, Color color);
    void SetPixel(Int2 pixel, Color color);

    Ref<Terrain> terrain;
};
