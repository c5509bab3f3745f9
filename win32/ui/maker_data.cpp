#include "win32/ui/maker_data.h"

#include "generated/maker_data.h"

namespace zelvar::win32::ui {

form::MakerData BuildMakerData() {
    namespace maker = zelvar::ui::maker;
    return {.name = maker::kName,
            .year = maker::kYear,
            .webName = maker::kWebName,
            .webAddress = maker::kWebAddress,
            .email = maker::kEmail};
}

}  // namespace zelvar::win32::ui
