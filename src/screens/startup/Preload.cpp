/*
 * Holds the tables of what is preloaded and queues their entries with the sprite and sound
 * managers. It only queues: the caller starts the batch afterwards, as LoadingLayer::preload does.
 */
#include "screens/startup/Preload.h"

#include <string_view>

#include "base/Text.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"

namespace brakkon {
namespace {

// One row for a folder, with its sprite names parted by single spaces. Adjacent literals are
// joined without a gap, so a line that is continued must end in a space; otherwise "timer" and
// "coin_sp" would become the one name "timercoin_sp".
constexpr struct {
    const char* folder;
    std::string_view names;
} kSprites[] = {
    {"/ui/game/",
     "turn_title fevertime_txt fevertime settingBTN ZoomBTN BTN_emoticon WindBG wind wind_arrow timer "
     "coin_sp "
     "icon_coin_g popup_emotion icon_emoticon emoti_user_bg sw_energy sw_bg mytank star icon_6 user_slot "
     "left_bar right_bar hpbar turn_pin DamageMessage Damage HPNum control touchUI touchEffect "
     "touchEffectEnd "
     "itemBG ItemBTN item txt_sw_energy Energy_icon effect_ItemUse navi_bg left_navi right_navi"},
    {"/ui/option/", "bg_option btn_op01 btn_op02 btn_op03 btn_inquiry btn_management_policy"},
    {"/ui/popup/", "kakao_logout"},
    {"/ui/common/",
     "icon_popuptitle btn_gray icon_race_s icon_energy_s dimm icon_energy btn_charge icon_coin icon_cash "
     "BTN_alpha01 BTN_alpha02"},
    {"/ui/main/", "user_pic_bg rank"},
    {"/ui/game_result/",
     "result_bg result_stamp winner_point bullet01 win_reward BTN_onemore BTN_exit icon_exit star_stamp"},
    {"/ui/waiting_room/",
     "standby_bg btn_standby_exit standby_T_slot map_s loadingbar loading_circle nw_count_num"},
    {"/ui/tip/", "txt_tip textip_bg"},
    {"/ui/menu/", "btn_menu bg_menu btn_menu01 btn_menu02 btn_menu03 btn_menu04 btn_menu05 btn_menu_close"},
    {"/ui/league/", "league_icon_league_S league_icon_league"},
};

// Unlike the sprites, sounds are listed by complete path.
constexpr const char* kSounds[] = {SoundManager::kLobbyMusic, "/sound/etc/EF_CTime01.mus",
                                   SoundManager::kButtonSound, SoundManager::kItemButtonSound,
                                   "/sound/etc/starDel.mus"};

}  // namespace

void pushPreload() {
    for (const auto& [folder, names] : kSprites) {
        // The row "/ui/tip/" with "txt_tip textip_bg" queues "/ui/tip/txt_tip.spr" and
        // "/ui/tip/textip_bg.spr".
        for (const std::string& name : split(names, " "))
            SpriteManager::getInstance().push(folder + name + ".spr");
    }
    for (const char* sound : kSounds) SoundManager::getInstance().push(sound);
}

}  // namespace brakkon
