#include "foundation/errors/module_descriptor.h"

#include "foundation/errors/messages.h"

namespace kz {
namespace {

using enum ErrorLevel;

// Hosts see this table through the descriptor, so it keeps its order, the ids that nothing raises, and the second row
// of 700073, which never answers.
constexpr STDefinitionErreur gstErrorDef[] = {
    {700001, 1016, 700001, kError},
    {700002, 6528, 700002, kError},
    {700003, 6997, 700003, kError},
    {700004, 7002, 700004, kError},
    {700005, 6800, 700005, kError},
    {700006, 6296, 700006, kError},
    {700007, 6270, 700007, kError},
    {700008, 6275, 700008, kError},
    {700009, 7005, 700009, kError},
    {700010, 7006, 700010, kError},
    {700011, 6609, 700011, kRecoverable},
    {700012, 6610, 700012, kRecoverable},
    {700013, 7085, 700013, kError},
    {700014, 7127, 700014, kRecoverable},
    {700015, 7128, 700015, kRecoverable},
    {700016, 7245, 700016, kError},
    {700017, 7246, 700017, kError},
    {700018, 7248, 700018, kRecoverable},
    {700019, 7249, 700019, kError},
    {700020, 7259, 700020, kError},
    {700021, 7260, 700021, kError},
    {700022, 7261, 700022, kError},
    {700023, 7267, 700023, kRecoverable},
    {700024, 7274, 0, kError},
    {700025, 7275, 0, kError},
    {700026, 7276, 0, kError},
    {700027, 7278, 0, kError},
    {700028, 7282, 0, kRecoverable},
    {700029, 7283, 0, kRecoverable},
    {700030, 7289, 0, kError},
    {700031, 7290, 0, kError},
    {700032, 7291, 0, kError},
    {700033, 7292, 0, kRecoverable},
    {700036, 7391, 0, kError},
    {700037, 7392, 0, kError},
    {700038, 7394, 0, kError},
    {700039, 7408, 0, kError},
    {700040, 7409, 0, kError},
    {700041, 7414, 0, kError},
    {700042, 7415, 0, kError},
    {700043, 7431, 0, kError},
    {700044, 7452, 0, kError},
    {700045, 7473, 0, kError},
    {700046, 7531, 0, kError},
    {700034, 7334, 0, kError},
    {700035, 7335, 0, kError},
    {700047, 7554, 0, kRecoverable},
    {700048, 7555, 0, kRecoverable},
    {700049, 7558, 0, kError},
    {700050, 7635, 0, kError},
    {700051, 7636, 0, kError},
    {700052, 7637, 0, kError},
    {700053, 7638, 0, kError},
    {700054, 7639, 0, kError},
    {700055, 7690, 0, kError},
    {700056, 7721, 0, kError},
    {700057, 7722, 0, kError},
    {700058, 7723, 0, kError},
    {700059, 7726, 0, kError},
    {700060, 7727, 0, kError},
    {700061, 7730, 0, kWarning},
    {700062, 7732, 0, kError},
    {700063, 7790, 0, kError},
    {700064, 8227, 0, kError},
    {700065, 8228, 0, kError},
    {700066, 8235, 0, kError},
    {700067, 9005, 0, kRecoverable},
    {700068, 9006, 0, kRecoverable},
    {700069, 9007, 0, kRecoverable},
    {700070, 9008, 0, kRecoverable},
    {700071, 9009, 0, kRecoverable},
    {700072, 9126, 0, kError},
    {700073, 9127, 0, kError},
    {700073, 9183, 0, kError},
    {700074, 9205, 0, kError},
    {700075, 9206, 0, kError},
    {700076, 9216, 0, kError},
    {700090, 836, 0, kError},
};

}  // namespace

constinit DescripteurModule gstDescripteurModule{
    .errors = gstErrorDef,
    .component = kComponentNumber,
    .file_name = u"kz220mdl.dll",
    .version = u"22.0.128.7",
    .find_message = pChercheMessage,
};

}  // namespace kz
