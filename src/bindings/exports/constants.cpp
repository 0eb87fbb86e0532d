#include "bindings/exports/constants.h"

namespace kz::glue {
namespace {

constexpr DescripteurConstanteVM Constant(uint32_t number, uint32_t name_id, uint32_t flags, int32_t value) {
  return {.number = number, .name_id = name_id, .flags = flags, .value = value};
}

constexpr DescripteurConstanteVM kConstants[] = {
    Constant(85, 3731, 0x01000210, 100),  Constant(86, 3732, 0x01000210, 101),  Constant(87, 3733, 0x01000210, 102),
    Constant(88, 3734, 0x03000210, 103),  Constant(89, 3735, 0x01000210, 104),  Constant(90, 729, 0x03000210, 0),
    Constant(91, 730, 0x03000210, 3),     Constant(92, 731, 0x03000210, 1),     Constant(93, 732, 0x03000210, 2),
    Constant(94, 4217, 0x03000210, 150),  Constant(95, 4218, 0x03000210, 151),  Constant(96, 4219, 0x03000210, 152),
    Constant(97, 697, 0x03200210, 0),     Constant(98, 696, 0x03200618, 1),     Constant(99, 4339, 0x0120261C, 0),
    Constant(100, 4340, 0x0320261C, 1),   Constant(101, 4341, 0x0320261C, 2),   Constant(102, 4342, 0x0320261C, 3),
    Constant(103, 691, 0x03200210, 0),    Constant(104, 692, 0x03200210, 2),    Constant(105, 693, 0x03200210, 5),
    Constant(106, 4637, 0x01000010, 0),   Constant(107, 4638, 0x01000010, 1),   Constant(108, 4640, 0x03202618, 103),
    Constant(109, 4641, 0x03202618, 104), Constant(110, 4642, 0x03202618, 0),   Constant(111, 4643, 0x03202618, 1),
    Constant(112, 4673, 0x01000010, 0),   Constant(113, 4674, 0x01000010, 1),   Constant(114, 4675, 0x01000010, 2),
    Constant(115, 4676, 0x01000010, 3),   Constant(116, 4980, 0x01000210, 1),   Constant(117, 4983, 0x01000210, 2),
    Constant(118, 4982, 0x01000210, 4),   Constant(119, 4981, 0x01000210, 3),   Constant(120, 4979, 0x01000210, 0),
    Constant(121, 3743, 0x03002210, 0),   Constant(122, 3745, 0x03002210, 5),   Constant(123, 3744, 0x03002210, 2),
    Constant(124, 5199, 0x03200210, 0),   Constant(125, 5200, 0x03200210, 1),   Constant(126, 5201, 0x03200210, 2),
    Constant(127, 5202, 0x03200210, 3),   Constant(128, 5203, 0x03200210, 4),   Constant(129, 5204, 0x03200210, 5),
    Constant(130, 5205, 0x03200210, 6),   Constant(131, 5206, 0x03200210, 7),   Constant(132, 5207, 0x03200210, 8),
    Constant(133, 5208, 0x03200210, 9),   Constant(134, 5209, 0x03200210, 10),  Constant(135, 5210, 0x03200210, 11),
    Constant(136, 5211, 0x03200210, 12),  Constant(137, 5212, 0x03200210, 0),   Constant(138, 5213, 0x03200210, 1),
    Constant(139, 5214, 0x03200210, 2),   Constant(140, 5227, 0x03200210, 1),   Constant(141, 5228, 0x03200210, 2),
    Constant(142, 5229, 0x03200210, 3),   Constant(143, 5230, 0x03200210, 4),   Constant(144, 5231, 0x03200210, 5),
    Constant(145, 5232, 0x03200210, 2),   Constant(146, 5233, 0x03200210, 0),   Constant(147, 5234, 0x03200210, 1),
    Constant(148, 5244, 0x03200210, 0),   Constant(149, 5245, 0x03200210, 1),   Constant(150, 5246, 0x03200210, 2),
    Constant(151, 5255, 0x03200210, -1),  Constant(152, 5256, 0x03200210, 0),   Constant(153, 5257, 0x03200210, 1),
    Constant(154, 5258, 0x03200210, 0),   Constant(155, 5259, 0x03200210, 1),   Constant(156, 5260, 0x03200210, 2),
    Constant(157, 5261, 0x03200210, 3),   Constant(158, 5262, 0x03200210, 4),   Constant(159, 5263, 0x03200210, 0),
    Constant(160, 5264, 0x03200210, 1),   Constant(161, 5265, 0x03200210, 2),   Constant(162, 5266, 0x03200210, 3),
    Constant(163, 5267, 0x03200210, 4),   Constant(164, 5268, 0x03200210, 5),   Constant(165, 5269, 0x03200210, 6),
    Constant(166, 5285, 0x03200210, 3),   Constant(167, 5290, 0x03200210, -1),  Constant(168, 5291, 0x03200210, 0),
    Constant(169, 5292, 0x03200210, 50),  Constant(170, 5293, 0x03200210, 100), Constant(171, 5294, 0x03200210, 0),
    Constant(172, 5295, 0x03200210, 100),
};

}  // namespace

std::span<const DescripteurConstanteVM> Constants() { return kConstants; }

}  // namespace kz::glue
