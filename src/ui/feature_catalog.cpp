// SPDX-License-Identifier: MIT
#include "ui/feature_catalog.h"

#include <cstddef>

namespace iruvr::ui {
namespace {

// Holds the constant texts of the feature pages: one item array per page and a plan that points to
// it, handed out by reference through the four functions at the end. All of it is built at compile
// time and lives as long as the program, so callers may keep the pointers.
template <std::size_t N>
constexpr std::int32_t Count(const FeatureItem (&)[N]) {
  // The length comes from the array's type, so adding an item updates the plan's count by itself.
  // A plain pointer doesn't compile here.
  return static_cast<std::int32_t>(N);
}

constexpr FeatureItem kHoloItems[] = {
    {"全息按钮渲染", "Qt 派生界面 + OpenVR 纹理提交，以中文绘制按钮与状态卡，不再依赖 Unity 运行时。", "M2"},
    {"19 类按钮与面板", "飞行、战斗、菜单、模式切换等 19 张全息按钮贴图与左 / 右焦点及雷达面板全部迁入。", "M3"},
    {"按钮编排", "增删按钮、调整顺序，按飞船 / SRV / 战斗机 / 步行分别保存布局与显示条件。", "M3"},
    {"焦点联动", "读取游戏焦点与状态标志，自动切换当前面板、隐藏无关按钮并回显按键提示。", "M4"},
};

// The order here is the order on screen. The page lays items out in two columns, so a fifth one
// would start a third row on the left.
constexpr FeatureItem kVrItems[] = {
    {"独立叠加层会话", "以 VRApplication_Overlay 启动，不依赖 SteamVR 输入清单，降低初始化失败概率。", "M2"},
    {"四套布局与校准", "飞船 / SRV / 战斗机 / 步行各自记忆锚点、缩放与编辑模式，支持原地校准。", "M3"},
    {"HUD 配色匹配", "采集游戏 HUD 主色并应用到叠加层，保持座舱一致的视觉风格。", "M3"},
    {"中文状态提示", "未运行、未聚焦、vJoy 异常等 9 张状态贴图改用已重绘的中文版本。", "M3"},
};

constexpr FeatureItem kVoiceItems[] = {
    {"接入 IRU 3.0.3", "直接复用 IRU 现有 config/、data/ 与音色包，通过本地命名管道调用语音与 AI 服务。", "M2"},
    {"语音识别与唤醒", "WASAPI 采集 + Vosk 中文模型，支持唤醒词与播放中打断。", "M4"},
    {"离线播报", "优先使用 OneCore 离线音色与 IRU 音色，网络语音作为可选增强。", "M4"},
    {"语音指令宏", "一句中文 → 模糊匹配 → 按键宏 / 叠加层动作；常用指令可在桌面直接编辑。", "M4"},
};

constexpr FeatureItem kBindingsItems[] = {
    {"解析 QELT 4.1 绑定", "读取 .binds 中的 396 条指令与 84 条摇杆绑定，逐条比对玩家当前配置。", "M3"},
    {"一键写入与备份", "生成 IRU 专属 binds，先备份原文件，可随时回滚；支持单条缺失修复。", "M3"},
    {"虚拟 HOTAS", "SteamVR 手柄姿态 → 虚拟摇杆，按设备 1/2 规格写轴、按键与 POV。", "M2"},
    {"vJoy 设备守护", "启动时按需启用设备、退出时自动释放，避免残留占用；缺驱动时给出修复指引。", "M2"},
};

// The values are matched to FeaturePlan's fields by position, so a new field in the middle of the
// struct shifts the texts after it. The array and the argument of Count must name the same items,
// or the page reads too few or runs past the end.
constexpr FeaturePlan kHolo = {
    "HOLOGRAPHIC CONTROLS",
    "全息控制",
    "以 C++ 与 Qt 原生重建 IRU VR Cockpit 1.0 的全息按钮系统：保留原有信息架构，界面与文案全面中文化，并与 IRU "
    "的语音指令打通。",
    "模块规划 · M2 起步",
    "info",
    kHoloItems,
    Count(kHoloItems),
    "迁移顺序：先渲染 36 张已中文化的贴图与 9 张状态提示，再接入按钮列表、布局编辑与焦点联动。",
};

constexpr FeaturePlan kVr = {
    "VR OVERLAY SETTINGS",
    "VR 设置",
    "叠加层会话、四套座舱布局与画面校准都集中在这里：开 VR 前先体检，进座舱后随时微调。",
    "模块规划 · M2 起步",
    "info",
    kVrItems,
    Count(kVrItems),
    "交付时将提供 VR 版独立下载页与图文配置向导；基础版仍可在桌面使用全部语音与绑定功能。",
};

// The footer of this page is built from the live snapshot, so its note stays empty.
constexpr FeaturePlan kVoice = {
    "IRU VOICE COMPANION",
    "语音助手",
    "把 IRU 接入同一进程：语音识别、语音播报、事件监听与 AI 陪伴都由 C++ 壳统一调度，配置与词库和现有 IRU 3.0.3 "
    "保持同步。",
    "过渡方案 · Python 服务",
    "info",
    kVoiceItems,
    Count(kVoiceItems),
    "",
};

// The badge's tone is a style name passed on to MakeBadge, not text the user sees.
constexpr FeaturePlan kBindings = {
    "CONTROL BINDINGS",
    "按键绑定",
    "把 396 条指令的绑定关系、vJoy 设备规格与一键安装流程迁进新壳：玩家不用再手动改 XML，也不怕覆盖自己的自定义配置。",
    "模块规划 · M2 起步",
    "info",
    kBindingsItems,
    Count(kBindingsItems),
    "新模组会先探测 vJoy 设备现状：已满足要求就直接使用，不符合时先提示再改写，不再强制覆盖设备 1/2。",
};

}  // namespace

const FeaturePlan& HoloPlan() {
  return kHolo;
}
const FeaturePlan& VrPlan() {
  return kVr;
}
const FeaturePlan& VoicePlan() {
  return kVoice;
}
const FeaturePlan& BindingsPlan() {
  return kBindings;
}

}  // namespace iruvr::ui
