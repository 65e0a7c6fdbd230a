"""Makes the roles, equipment, items, shops, player levels, VIP levels and achievements.

It reads the campaign's reward lists, so that what a role needs can be had when the role needs it. It writes only the
sheets named here: the other sheets of these tables are written by hand.
"""

from .. import table_file
from . import achievements, drops, equipment, items, player, roles, shops


def generate():
    campaign = drops.campaign_drops()
    chapters = equipment.first_chapters(campaign)
    goods = shops.goods_sheets(chapters)

    table_file.update("role", {"Role": roles.role_sheet(equipment.loadouts(chapters))})
    table_file.update("equipment", {"Equipment": equipment.equipment_sheet()})
    table_file.update("sell", goods)
    table_file.update("item", {"Item": items.item_sheet(campaign, chapters, shops.sellers(goods))})
    table_file.update("user", player.user_sheets())
    table_file.update("vip", player.vip_sheets())
    table_file.update("activity", {"Honor": achievements.honor_sheet()})
