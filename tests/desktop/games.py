"""Whole games for the desktop tests: the person's squares and the computer's answers.

Squares are named by their board index, 10 x column + row (column 1 at the left, row 1 at the
bottom). Every answer was worked out from the scoring rules; the note beside it gives the score
of the chosen square and why nothing beats it. Scores: a white run through the square of
1/2/3/4 brings 1/2/100/10,000 (+0/4/400/40,000 when open at both ends), a black run of
2/3/4 brings 2/100/10,000 (+4/300/30,000 when open), a black five 500,000, a white five sets
1,000,000; a line counts for a colour only with room 5 or more; the four centre squares add 100;
ties go to the lowest index.
"""

# (black square, white answer or None when the game ends on black's move)
BLACK_WINS = [
    (27, 44),  # 104: the centre squares tie at 4 x 1 + 100; 44 is the lowest
    (45, 36),  # 403: 36 closes 27 _ 45 on the step-9 diagonal, black run 3 open (400)
    (55, 35),  # 413: open black three across at 35 or 65 (400); 35 adds two open white twos
    (34, 26),  # 513: open white three 26-35-44 (500) beats 53 (502) and 56, 23 (black three, 408)
    (53, 46),  # 512: open white three 26-36-46 across (500) beats 54 (black 53 _ 55 open: 505)
    (56, 54),  # 40,105: 54 stops the open black four 53-54-55-56 up and down; 67 and 23 only 40,00x
    (23, 12),  # 500,002: 12 and 67 both stop black's five 23-34-45-56; 12 is the lower
    (67, None),  # black five 23-34-45-56-67 on the step-11 diagonal
]
BLACK_FIVE = [23, 34, 45, 56, 67]

WHITE_WINS = [
    (11, 44),  # 104: the centre squares tie; 44 is the lowest
    (18, 45),  # 109: open white two up and down (6) + 3 + 100; 54 and 55 also 109
    (81, 43),  # 503: open white three 43-44-45 (500); 46 also 503
    (88, 42),  # 50,003: open white four 42-45 (50,000); 46 also 50,003
    (13, 46),  # 1,000,003: both 41 and 46 make five; 41 has room 4 on its step-9 diagonal
]
WHITE_FIVE = [42, 43, 44, 45, 46]

# Ends undecided after the computer's last answer: no empty square keeps room 5 for either side.
UNDECIDED = [
    (21, 44),  # 104: centre tie
    (34, 45),  # 114: open white two 44-45 (6) and open black two 34-45 (6) + 2 + 100
    (43, 25),  # 403: open black three 25-34-43 on the step-9 diagonal; 52 also 403
    (35, 33),  # 413: open black three 33-34-35 up and down + 6 + 1 + 6; 36 also 413
    (55, 54),  # 120: black two 54-55, closed white two 44-54, open twos 45-54 and 43-54, + 100
    (63, 36),  # 207: closed black three 33-35 (100) and closed white three 36-45-54 (100)
    (27, 47),  # 503: open white three 25-36-47 on the step-11 diagonal
    (46, 14),  # 10,001: closed white four 14-25-36-47; 58 also 10,001
    (58, 64),  # 508: open black three 46-55-64 (400) and closed white three 44-54-64 (100)
    (74, 24),  # 412: open black three 24-35-46 (400) + two open white twos; 57 only 407
    (52, 41),  # 10,001: closed black four 41-52-63-74; 85 also 10,001
    (23, 42),  # 507: open white three 24-33-42 (500) + open black two 42-52 (6) + 1
    (51, 53),  # 600: open white three 42-53-64 (500) and closed black three 43-53-63 (100)
    (75, 73),  # 400: open black three 73-74-75 up and down; 76 also 400
    (76, 77),  # 10,001: closed black four 74-77
    (67, 66),  # 12: two open black twos
    (18, 13),  # 6: open white two 13-14; 15, 48 and 68 also 6
    (15, 48),  # 6: open black two 48-58 across; 68 also 6
    (85, 84),  # 6: open black two 84-85; 86 also 6. Then no five is possible
]


def square(index):
    """The (column, row) of a board index."""
    return index // 10, index % 10
