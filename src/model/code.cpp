#include "model/code.h"

#include "model/assembly.h"
#include "model/dimensions.h"
#include "model/numbers.h"
#include "model/pharmacode.h"

namespace quillmark {

Code CheckCode(CodeModel model)
{
    ApplyFieldRules(model);
    ApplyPartOrder(model);

    Code code;
    for (int k = 0; k < PART_COUNT; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const std::string& text = model.parts[index];
        if (text.empty()) continue;
        const std::int32_t value = TruncToInt32(TextToNumber(text));
        code.parts.push_back({.field = k,
                              .value = value,
                              .pattern = PharmacodePattern(value),
                              .colour = model.colours[index],
                              .ink = InkOf(model.colours[index])});
    }
    for (const DimensionRow& row : DIMENSION_TABLE)
        code.*row.value = TextToNumber(model.*row.text);
    code.fields = std::move(model);
    return code;
}

} // namespace quillmark
