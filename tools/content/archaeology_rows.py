#!/usr/bin/env python3
"""Writes the dig-down board's rows and milestones, assets/configs/ArchaeologyConfigs.json (run
from the repository root; the file it writes is committed).

Rows 1 to 26, six columns each. Bricks come in three looks and one to three tiers; deeper rows
hold more tiers, richer gems and more locked cells. Every brick sprite the rows name is
"icon/archaeology_<look>_<tiers>", drawn by tools/art."""
import json

COIN, COIN2, ENERGY, ENERGY2, DIAMOND = 100, 101, 120, 121, 105
EMERALD, EMERALD2, SAPPHIRE, RUBY = 2231, 2232, 2233, 2235
TOOLBOX, KEY, REMAINS, TREASURE, CHEST = 214, 231, 2236, 2237, 2238
BRIEF, BROKENGEM = 1716, 1718
ENERGY_PAY, DIAMOND_PAY, PIECE, GOLD_PAY = 0, 1, 2, 3  # reward kinds


def goods(column, item, lock=False, status=0):
    return {"Count": column, "IsLock": lock, "IsGoods": True, "Goods": {"ItemId": item, "Status": status},
            "Brick": {"Type": 0, "Reward": []}}


def tier(*pairs):
    return {"Items": [{"Type": PIECE, "ItemId": item, "Count": count} for item, count in pairs]}


def brick(column, look, tiers, lock=False):
    return {"Count": column, "IsLock": lock, "IsGoods": False, "Goods": {"ItemId": 0, "Status": 0},
            "Brick": {"Type": look, "Reward": tiers}}


# The goods a tier gives, by how deep the row is: shallow rows pay coins and energy, deeper ones
# gems; each tier list is cycled through by column.
SHALLOW = [tier((COIN, 1)), tier((ENERGY, 1)), tier((COIN, 1), (EMERALD, 1)), tier((BRIEF, 1))]
MIDDLE = [tier((COIN2, 1)), tier((EMERALD, 1), (ENERGY, 1)), tier((SAPPHIRE, 1)), tier((BROKENGEM, 1))]
DEEP = [tier((EMERALD2, 1)), tier((SAPPHIRE, 1), (COIN2, 1)), tier((RUBY, 1)), tier((ENERGY2, 1))]


def tiers_for(row, column):
    band = SHALLOW if row <= 8 else MIDDLE if row <= 18 else DEEP
    count = 1 + (row + column) % 3 if row > 2 else 1 + (column % 2)
    return [band[(row + column + k) % len(band)] for k in range(count)]


def dig_row(index):
    cells = []
    for column in range(1, 7):
        look = 1 + (index - 1) // 9  # the brick look changes every nine rows
        if index == 1 and column in (1, 6):
            cells.append(goods(column, COIN if column == 1 else ENERGY))
        elif index == 2 and column == 3:
            cells.append(goods(column, TOOLBOX))
        elif index % 5 == 3 and column == 4:
            cells.append(goods(column, REMAINS))
        elif index % 6 == 4 and column == 2:
            cells.append(goods(column, KEY, lock=True))
        elif index % 6 == 5 and column == 5:
            cells.append(goods(column, CHEST, lock=True))
        elif index % 7 == 6 and column == 1:
            cells.append(goods(column, TREASURE, status=2))
        elif index % 4 == 0 and column == 6:
            cells.append(brick(column, look, tiers_for(index, column), lock=True))
        elif index % 9 == 7 and column == 3:
            continue  # an empty cell to start with
        else:
            cells.append(brick(column, look, tiers_for(index, column)))
    return {"Index": index, "List": cells}


def milestone(count, *rewards):
    return {"Count": count, "Level": 0, "Items": [{"Type": t, "ItemId": i, "Count": n} for t, i, n in rewards]}


MILESTONES = [
    milestone(10, (GOLD_PAY, 0, 50), (ENERGY_PAY, 0, 20)),
    milestone(20, (DIAMOND_PAY, 0, 20)),
    milestone(30, (PIECE, COIN2, 2), (ENERGY_PAY, 0, 30)),
    milestone(40, (PIECE, ENERGY2, 1), (DIAMOND_PAY, 0, 30)),
    milestone(50, (GOLD_PAY, 0, 200)),
    milestone(60, (PIECE, 119, 1), (DIAMOND_PAY, 0, 50)),
]


def main():
    configs = {"Items": [dig_row(i) for i in range(1, 27)], "List": MILESTONES}
    with open("assets/configs/ArchaeologyConfigs.json", "w") as f:
        json.dump(configs, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
