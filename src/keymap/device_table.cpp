// SPDX-License-Identifier: MIT
// Names the game gives the devices it knows (its DeviceMappings), and the vendor and product ids it writes for the
// rest. Only ids known for sure are listed: an unknown product of a known vendor still reads by its vendor.
#include "keymap/device_table.h"

namespace iruvr::keymap {
namespace {

using K = DeviceKind;

// clang-format off
constexpr KnownDevice kGameNamed[] = {
  {"Keyboard", "键盘", K::keyboard},
  {"Mouse", "鼠标", K::mouse},
  {"GamePad", "手柄", K::gamepad},
  {"DualShock4", "DualShock 4 手柄", K::gamepad},
  {"DS4", "DualShock 4 手柄", K::gamepad},
  {"Playstation3Controller", "DualShock 3 手柄", K::gamepad},
  {"Logitech710WirelessGamepad", "Logitech F710 手柄", K::gamepad},
  {"OculusTouch", "Oculus Touch 控制器", K::touch},
  {"vJoy", "vJoy", K::vjoy},
  {"T16000M", "Thrustmaster T.16000M", K::stick},
  {"T16000MFCS", "Thrustmaster T.16000M", K::stick},
  {"T16000MTHROTTLE", "TWCS 油门", K::throttle},
  {"T-Rudder", "Thrustmaster T-Rudder", K::pedals},
  {"ThrustMasterWarthogJoystick", "Thrustmaster Warthog 摇杆", K::stick},
  {"ThrustMasterWarthogThrottle", "Thrustmaster Warthog 油门", K::throttle},
  {"ThrustMasterWarthogCombined", "Thrustmaster Warthog", K::hotas},
  {"TMwTARGET", "Thrustmaster TARGET", K::hotas},
  {"ThrustMasterViperThrottle", "Thrustmaster Viper 油门", K::throttle},
  {"ThrustMasterTFlightHOTASX", "Thrustmaster T.Flight HOTAS X", K::hotas},
  {"ThrustMasterHOTAS4", "Thrustmaster T.Flight HOTAS 4", K::hotas},
  {"TFlightHotasOne", "Thrustmaster T.Flight HOTAS One", K::hotas},
  {"SaitekX45", "Saitek X45", K::hotas},
  {"SaitekX52", "Saitek X52", K::hotas},
  {"SaitekX52Pro", "Saitek X52 Pro", K::hotas},
  {"SaitekX55Joystick", "Saitek X55 摇杆", K::stick},
  {"SaitekX55Throttle", "Saitek X55 油门", K::throttle},
  {"SaitekX56Joystick", "Logitech X56 摇杆", K::stick},
  {"SaitekX56Throttle", "Logitech X56 油门", K::throttle},
  {"SaitekFLY5", "Saitek FLY 5", K::stick},
  {"SaitekAV8R03", "Saitek AV8R", K::stick},
  {"SaitekST290Pro", "Saitek ST290 Pro", K::stick},
  {"SaitekProFlightRudderPedals", "Saitek Pro Flight 脚舵", K::pedals},
  {"SaitekProFlightCombatRudderPedals", "Saitek Pro Flight Combat 脚舵", K::pedals},
  {"LogitechExtreme3DPro", "Logitech Extreme 3D Pro", K::stick},
  {"LogitechG940Joystick", "Logitech G940 摇杆", K::stick},
  {"LogitechG940Throttle", "Logitech G940 油门", K::throttle},
  {"LogitechG940Pedals", "Logitech G940 脚舵", K::pedals},
  {"CHFighterStick", "CH Fighterstick", K::stick},
  {"CHCombatStick", "CH Combatstick", K::stick},
  {"CHProThrottle1", "CH Pro Throttle", K::throttle},
  {"CHProThrottle2", "CH Pro Throttle", K::throttle},
  {"CHProPedals", "CH Pro Pedals", K::pedals},
  {"SideWinderForceFeedback2", "SideWinder Force Feedback 2", K::stick},
  {"SlawFlightControlRudder", "Slaw 脚舵", K::pedals},
  {"VPCThrottle", "Virpil MongoosT-50CM3 油门", K::throttle},
  {"VPCPanel", "Virpil 控制面板", K::other},
  {"EDTracker", "EDTracker 头部追踪器", K::headTracker},
  {"ArduinoLeonardo", "Arduino Leonardo", K::other},
};

// An unknown product reads "<name> <id>"; its kind is the vendor's usual one.
constexpr KnownDevice kVendors[] = {
  {"231D", "VKB 设备", K::stick},
  {"3344", "Virpil 设备", K::stick},
  {"03EB", "Virpil 设备", K::stick},  // Virpil's older boards answer with Atmel's id
  {"044F", "Thrustmaster 设备", K::stick},
  {"045E", "Microsoft 设备", K::gamepad},
  {"068E", "CH 设备", K::stick},
  {"4098", "WinWing 设备", K::stick},
  {"057E", "Nintendo 设备", K::gamepad},
  {"28DE", "Valve 设备", K::gamepad},
  {"06A3", "Saitek 设备", K::stick},
  {"0738", "Saitek 设备", K::stick},  // Mad Catz, the X55 and X56 before Logitech
  {"046D", "Logitech 设备", K::other},
  {"054C", "Sony 设备", K::gamepad},
  {"2833", "Oculus 设备", K::touch},
  {"16D0", "头部追踪器", K::headTracker},
  {"1DD2", "Leo Bodnar 设备", K::other},
  {"2341", "Arduino 设备", K::other},
};

// Full ids, four hex digits of vendor and then four of product, searched before the vendor rows,
// so a row here replaces both the general name and the vendor's usual kind. 16D00A38 is a set of
// pedals although 16D0 alone counts as a head tracker, and 046DC215 is a stick although 046D
// counts as other. A key needs exactly eight hex digits, since DescribeDevice looks here only for
// such ids and compares the whole string. Several ids may share one name, and the vendor need not
// have a row, as 1234BEAD shows.
constexpr KnownDevice kProducts[] = {
  // VKB
  {"231D0121", "VKB Gladiator", K::stick},
  {"231D0126", "VKB Kosmosima SCG", K::stick},
  {"231D0127", "VKB Kosmosima SCG 左手", K::stick},
  {"231D012D", "VKB STECS", K::throttle},
  {"231D0200", "VKB Gladiator NXT", K::stick},
  {"231D0201", "VKB Gladiator NXT 左手", K::stick},
  {"231D3200", "VKB Gladiator NXT OTA", K::stick},
  {"231D3201", "VKB Gladiator NXT OTA 左手", K::stick},
  // Virpil
  {"03EB2042", "Virpil WarBRD Delta 左手", K::stick},
  {"03EB2044", "Virpil WarBRD Delta", K::stick},
  {"03EB2046", "Virpil Constellation Alpha 左手", K::stick},
  {"03EB2048", "Virpil Constellation Alpha", K::stick},
  {"334483EB", "Virpil Constellation Alpha 左手", K::stick},
  {"334443EB", "Virpil Constellation Alpha", K::stick},
  {"334440CB", "Virpil Constellation Alpha", K::stick},
  {"334483F3", "Virpil Alpha Prime 左手", K::stick},
  {"3344838F", "Virpil Alpha Prime 左手", K::stick},
  {"334443F4", "Virpil Alpha Prime", K::stick},
  {"33444390", "Virpil Alpha Prime", K::stick},
  {"33440197", "Virpil MongoosT-50CM3 油门", K::throttle},
  {"33448197", "Virpil MongoosT-50CM3 油门", K::throttle},
  {"33440259", "Virpil 控制面板", K::other},
  // Thrustmaster
  {"044F0400", "Thrustmaster HOTAS Cougar", K::hotas},
  {"044F0402", "Thrustmaster Warthog 摇杆", K::stick},
  {"044F0404", "Thrustmaster Warthog 油门", K::throttle},
  {"044F0405", "Thrustmaster TCA Sidestick", K::stick},
  {"044F0406", "Thrustmaster TCA Sidestick", K::stick},
  {"044F0412", "Thrustmaster Viper 油门", K::throttle},
  {"044FB106", "Thrustmaster T.Flight Stick X", K::stick},
  {"044FB108", "Thrustmaster T.Flight HOTAS X", K::hotas},
  {"044FB10A", "Thrustmaster T.16000M", K::stick},
  {"044FB351", "Thrustmaster Cougar MFD", K::other},
  {"044FB352", "Thrustmaster Cougar MFD", K::other},
  {"044FB678", "Thrustmaster T.Flight 脚舵", K::pedals},
  {"044FB679", "Thrustmaster T-Rudder", K::pedals},
  {"044FB67B", "Thrustmaster T.Flight HOTAS 4", K::hotas},
  {"044FB67C", "Thrustmaster T.Flight HOTAS 4", K::hotas},
  {"044FB687", "TWCS 油门", K::throttle},
  {"044FB68D", "Thrustmaster T.Flight HOTAS One", K::hotas},
  {"044FFFFF", "Thrustmaster TARGET", K::hotas},  // the combined device TARGET makes
  // Microsoft
  {"045E001B", "SideWinder Force Feedback 2", K::stick},
  {"045E028E", "Xbox 手柄", K::gamepad},
  {"045E028F", "Xbox 手柄", K::gamepad},
  {"045E0291", "Xbox 手柄", K::gamepad},
  {"045E02A1", "Xbox 手柄", K::gamepad},
  {"045E02D1", "Xbox 手柄", K::gamepad},
  {"045E02DD", "Xbox 手柄", K::gamepad},
  {"045E02E0", "Xbox 手柄", K::gamepad},
  {"045E02EA", "Xbox 手柄", K::gamepad},
  {"045E02FD", "Xbox 手柄", K::gamepad},
  {"045E02FF", "Xbox 手柄", K::gamepad},
  {"045E0719", "Xbox 手柄", K::gamepad},
  {"045E0B12", "Xbox 手柄", K::gamepad},
  {"045E0B13", "Xbox 手柄", K::gamepad},
  {"045E02E3", "Xbox Elite 手柄", K::gamepad},
  {"045E0B00", "Xbox Elite 手柄", K::gamepad},
  // CH
  {"068E00F1", "CH Pro Throttle", K::throttle},
  {"068EC0F1", "CH Pro Throttle", K::throttle},
  {"068E00F2", "CH Pro Pedals", K::pedals},
  {"068EC0F2", "CH Pro Pedals", K::pedals},
  {"068E0501", "CH Pro Pedals", K::pedals},
  {"068E00F3", "CH Fighterstick", K::stick},
  {"068EC0F3", "CH Fighterstick", K::stick},
  {"068E00F4", "CH Combatstick", K::stick},
  {"068EC0F4", "CH Combatstick", K::stick},
  {"068E00FA", "CH Throttle Quadrant", K::throttle},
  {"068E00FF", "CH Flight Sim Yoke", K::stick},
  // WinWing
  {"4098BC27", "WinWing Ursa Minor", K::stick},
  // Pads of Nintendo, Valve and Sony
  {"057E2009", "Switch Pro 手柄", K::gamepad},
  {"28DE11FF", "Steam 虚拟手柄", K::gamepad},
  {"28DE1102", "Steam Controller", K::gamepad},
  {"28DE1142", "Steam Controller", K::gamepad},
  {"28DE1205", "Steam Deck", K::gamepad},
  {"054C0268", "DualShock 3 手柄", K::gamepad},
  {"054C05C4", "DualShock 4 手柄", K::gamepad},
  {"054C09CC", "DualShock 4 手柄", K::gamepad},
  {"054C0BA0", "DualShock 4 手柄", K::gamepad},
  {"054C0CE6", "DualSense 手柄", K::gamepad},
  {"054C0DF2", "DualSense Edge 手柄", K::gamepad},
  // Saitek, Mad Catz and Logitech
  {"06A30255", "Saitek X52", K::hotas},
  {"06A3075C", "Saitek X52", K::hotas},
  {"06A30762", "Saitek X52 Pro", K::hotas},
  {"06A3053C", "Saitek X45", K::hotas},
  {"06A32541", "Saitek X45", K::hotas},
  {"06A30763", "Saitek Pro Flight 脚舵", K::pedals},
  {"06A30764", "Saitek Pro Flight Combat 脚舵", K::pedals},
  {"06A30C2D", "Saitek Pro Flight 油门组", K::throttle},
  {"06A30BAC", "Saitek Pro Flight Yoke", K::stick},
  {"06A30460", "Saitek ST290 Pro", K::stick},
  {"06A30C28", "Saitek AV8R", K::stick},
  {"06A30461", "Saitek AV8R", K::stick},
  {"07381302", "Saitek FLY 5", K::stick},
  {"07382215", "Saitek X55 摇杆", K::stick},
  {"0738A215", "Saitek X55 油门", K::throttle},
  {"07382221", "Logitech X56 摇杆", K::stick},
  {"0738A221", "Logitech X56 油门", K::throttle},
  {"07382218", "Saitek 侧面板", K::other},
  {"046DC215", "Logitech Extreme 3D Pro", K::stick},
  {"046DC2A8", "Logitech G940 摇杆", K::stick},
  {"046DC2A9", "Logitech G940 油门", K::throttle},
  {"046DC2AA", "Logitech G940 脚舵", K::pedals},
  {"046DC21D", "Logitech F310 手柄", K::gamepad},
  {"046DC216", "Logitech F310 手柄", K::gamepad},
  {"046DC219", "Logitech F710 手柄", K::gamepad},
  {"046DC21F", "Logitech F710 手柄", K::gamepad},
  // Others
  {"28330211", "Oculus Touch 控制器", K::touch},
  {"16D00A38", "MFG Crosswind 脚舵", K::pedals},
  {"23418036", "Arduino Leonardo", K::other},
  {"23418037", "EDTracker 头部追踪器", K::headTracker},
  {"1234BEAD", "vJoy", K::vjoy},
};
// clang-format on

}  // namespace

// Rows for devices the game writes by name. DescribeDevice searches them first, before it asks
// whether the string is an id, so the keys can have any length and a match here ends the search.
// "SaitekX56Throttle" gives the Logitech X56 throttle and the throttle kind, while a name with no
// row that is not an id either is shown as it was written, with the kind other. IsPlayStationPad
// keeps its own short list of names, so a Sony pad added here by name must be added there too to
// get its button marks.
std::span<const KnownDevice> GameNamedDevices() {
  // The span takes its length from the array, so a new row needs no count changed elsewhere. It
  // only borrows the rows: they are constants that live as long as the program, which lets Find
  // hand out pointers to them. Keys are compared as Latin-1 while names go through U8, so Chinese
  // text belongs in the name and not in the key.
  return kGameNamed;
}

// The fallback for ids with no product row. DescribeDevice passes only the first four digits, so a
// key must be those four alone; a longer one would never match. The whole id is then added to the
// name: 231D0999 has no product row, its start 231D finds the VKB row, and the label is that row's
// name, a space and 231D0999, with the kind stick. An id whose vendor is not listed either reads
// as an unknown device followed by the id.
std::span<const KnownDevice> Vendors() {
  // The order of the rows matters only between equal keys, because Find stops at the first match.
  // Two vendor ids may carry one name, as 3344 and 03EB do: the name is only shown, and the id put
  // after it still tells the products apart.
  return kVendors;
}

// Searched after the game's names and before the vendors, once the string has proved to be eight
// hex digits. Case does not count, so 044fb10a finds the row of 044FB10A, while DeviceInfo keeps
// the id as it was written. The kind matters beyond this table: vjoy makes DeviceLabel leave the
// row's name aside and number the device by its DeviceIndex, so 1234BEAD at index 1 reads "vJoy
// 2".
std::span<const KnownDevice> Products() {
  // Find walks the rows from the top and compares one key after another. They are grouped by maker
  // and not sorted by id, so a binary search would need them put in order first.
  return kProducts;
}

}  // namespace iruvr::keymap
