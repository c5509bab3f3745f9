#include "form/maker_text.h"

namespace zelvar::form {

namespace {

std::string FieldOf(MakerField field, const MakerData& maker) {
    switch (field) {
        case MakerField::None:
            return {};
        case MakerField::WebName:
            return std::string(maker.webName);
        case MakerField::WebAddress:
            return std::string(maker.webAddress);
        case MakerField::Email:
            return std::string(maker.email);
        case MakerField::Line:
            return "© " + std::string(maker.year) + " " + std::string(maker.name);
    }
    return {};
}

}  // namespace

std::string TextOf(const Text& text, const MakerData& maker) {
    return std::string(text.literal) + FieldOf(text.maker, maker);
}

}  // namespace zelvar::form
