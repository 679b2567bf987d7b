/*
 * Fills a hidden window with one card for each privacy point in the product file, in the file's
 * order.
 */
#include "content/screens/privacy_notice.h"

#include "engine/storage/yaml.h"

kit::Window AddPrivacyNotice(Node& parent) {
    const kit::Window window(parent, "Your privacy", 680);
    const Yaml product = Yaml::Load("services/product.yaml");
    // Each point needs an icon, a title and a text; adding one takes no change here.
    for (const Yaml& point : product["privacy"].Items()) {
        const kit::Box row = window.Card().Horizontal().Gap(16);
        row.Icon(point["icon"].Scalar(), 32).Accent();
        const kit::Box words = row.Column().Gap(4).Grow();
        words.Heading(point["title"].Scalar()).FontSize(21);
        words.Text(point["text"].Scalar()).FontSize(15).Muted();
    }
    window.Hidden();
    return window;
}
