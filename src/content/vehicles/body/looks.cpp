/*
 * Turns a scalar from a vehicle's file into a look, either by name or as a colour.
 */
#include "content/vehicles/body/looks.h"

#include <map>

#include "engine/storage/yaml.h"

namespace body {

void Read(const Yaml& yaml, Look& look) {
    static const std::map<std::string, Look> kNamed{
        {"paint", kPaint},   {"shade", kDarkPaint}, {"black", kBlackout},  {"trim", kTrim},
        {"lining", kLining}, {"iron", kIron},       {"alloy", kAlloy},     {"chrome", kChrome},
        {"ivory", kIvory},   {"leather", kLeather}, {"canvas", kCanvas},   {"red", kRedEnamel},
        {"lens", kLens},     {"amber", kAmberLens}, {"red lens", kRedLens}};
    // A colour replaces just that of kIvory, and so keeps its gloss.
    if (yaml.Scalar().starts_with('#')) {
        look = kIvory;
        look.color = yaml.As<Color>();
        return;
    }
    const auto named = kNamed.find(yaml.Scalar());
    // Fail must not return here, since the next line would dereference the end of the map.
    if (named == kNamed.end()) yaml.Fail("expected the name of a look, or a colour");
    look = named->second;
}

}  // namespace body
