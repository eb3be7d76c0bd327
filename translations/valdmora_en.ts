<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AIStrength</name>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>专家</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>AccessibleOverlay</name>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>CardButton</name>
    <message numerus="yes">
        <source>%n 点</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1力量牌 %n 点</source>
        <translation>
            <numerusform>%1 strength card, %n point</numerusform>
            <numerusform>%1 strength card, %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>点数高的一方先手，打出的点数就是本回合的行动点</source>
        <translation>the higher card moves first, and the points played are the round's action points</translation>
    </message>
    <message>
        <source>现在不能打出；%1</source>
        <translation>Cannot be played now; %1</translation>
    </message>
    <message>
        <source>可以打出（数字键 %1）；%2</source>
        <translation>Can be played (key %1); %2</translation>
    </message>
    <message>
        <source>可以打出；%1</source>
        <translation>Can be played; %1</translation>
    </message>
</context>
<context>
    <name>CharacterCard</name>
    <message>
        <source>%1（经典规则下不生效）</source>
        <translation>%1 (not in effect under classic rules)</translation>
    </message>
</context>
<context>
    <name>CharacterCardPanel</name>
    <message>
        <source>%1；能力：%2</source>
        <translation>%1; ability: %2</translation>
    </message>
    <message>
        <source>点击翻开</source>
        <translation>Click to turn over</translation>
    </message>
    <message>
        <source>角色卡 %1</source>
        <translation>Character card %1</translation>
    </message>
    <message>
        <source>%1：%2%3</source>
        <translation>%1: %2%3</translation>
    </message>
    <message>
        <source>（已选择）</source>
        <translation> (chosen)</translation>
    </message>
    <message>
        <source>%1（未翻开，不可翻开）</source>
        <translation>%1 (face down, cannot be turned over)</translation>
    </message>
    <message>
        <source>%1（未翻开）</source>
        <translation>%1 (face down)</translation>
    </message>
    <message>
        <source>按回车或空格翻开；只能翻开一张</source>
        <translation>Press Enter or Space to turn it over; only one card may be turned</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>[color=#ffcc44]能力：[/color]
%1</source>
        <translation>[color=#ffcc44]Ability:[/color]
%1</translation>
    </message>
    <message>
        <source>选择此角色</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>选择此角色：%1</source>
        <translation>Choose this character: %1</translation>
    </message>
    <message>
        <source>已锁定：三张牌只能翻开一张</source>
        <translation>Locked: only one of the three cards may be turned over</translation>
    </message>
    <message>
        <source>已锁定
只能翻开一张</source>
        <translation>Locked
Only one may be turned</translation>
    </message>
</context>
<context>
    <name>CharacterDatabase</name>
    <message>
        <source>康斯坦丁·沃伊诺夫</source>
        <translation>Konstantin Voinov</translation>
    </message>
    <message>
        <source>铁腕将军</source>
        <translation>Iron-Fisted General</translation>
    </message>
    <message>
        <source>秩序高于一切。我不谈判，我下令。</source>
        <translation>Order above all. I do not negotiate; I command.</translation>
    </message>
    <message>
        <source>进攻%1和%2计算战力比时，视为政府方单位+1</source>
        <translation>Attacking %1 or %2, the government counts 1 unit more in the force ratio</translation>
    </message>
    <message>
        <source>尼古拉·克雷什</source>
        <translation>Nikolai Kresh</translation>
    </message>
    <message>
        <source>资深文官</source>
        <translation>Senior Administrator</translation>
    </message>
    <message>
        <source>枪炮决定战场，粮草决定胜负。</source>
        <translation>Guns decide the battle; supplies decide the war.</translation>
    </message>
    <message>
        <source>每回合摸牌阶段，可将手牌补充至4张（原为3张）</source>
        <translation>Refills the hand to 4 cards in every draw (instead of 3)</translation>
    </message>
    <message>
        <source>彼得·斯塔罗夫</source>
        <translation>Pyotr Starov</translation>
    </message>
    <message>
        <source>前朝老臣</source>
        <translation>Old Regime Minister</translation>
    </message>
    <message>
        <source>我在这座城市活了六十年，每一块砖都认得我。</source>
        <translation>I have lived in this city for sixty years; every brick knows me.</translation>
    </message>
    <message>
        <source>若%1和%2的政府方单位受到攻击，计算战力比时，视为政府方单位数+1</source>
        <translation>Government units defending %1 or %2 count 1 unit more in the force ratio</translation>
    </message>
    <message>
        <source>伊万·沙罗夫</source>
        <translation>Ivan Sharov</translation>
    </message>
    <message>
        <source>少壮派军官</source>
        <translation>Young Officer</translation>
    </message>
    <message>
        <source>等他们反应过来，我们已经站在%1的台阶上了。</source>
        <translation>By the time they react, we will be standing on the steps of the %1.</translation>
    </message>
    <message>
        <source>每回合有1次行军不消耗行动点</source>
        <translation>1 march every round costs no action point</translation>
    </message>
    <message>
        <source>米哈伊尔·德鲁任</source>
        <translation>Mikhail Druzhin</translation>
    </message>
    <message>
        <source>沙场老将</source>
        <translation>Battle-Hardened Veteran</translation>
    </message>
    <message>
        <source>年轻人看棋盘上的棋子，老人看对手手里的牌。</source>
        <translation>The young watch the pieces on the board; the old watch the cards in the other&apos;s hand.</translation>
    </message>
    <message>
        <source>开局时可以多放置两个政变方单位</source>
        <translation>Deploys two more coup units at the start</translation>
    </message>
    <message>
        <source>瓦西里·奥列什科</source>
        <translation>Vasily Oleshko</translation>
    </message>
    <message>
        <source>草根头领</source>
        <translation>Street Leader</translation>
    </message>
    <message>
        <source>我在这条街上卖过烟，现在他们叫我将军。</source>
        <translation>I used to sell cigarettes on this street; now they call me General.</translation>
    </message>
    <message>
        <source>政变方控制的%1和%2中，从这两个区域发起进攻时，战力比档位升高一档</source>
        <translation>Attacks from %1 or %2, while the coup holds them, are one force-ratio tier higher</translation>
    </message>
</context>
<context>
    <name>CharacterSelectScreen</name>
    <message>
        <source>选择你的角色 — %1</source>
        <translation>Choose your character — %1</translation>
    </message>
    <message>
        <source>三张牌只能翻开一张：翻开的就是你的角色，选定后点确认</source>
        <translation>You may turn over only one of the three cards: the one you turn is your character. Choose it, then confirm</translation>
    </message>
    <message>
        <source>确认选择</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>其余两张已锁定：点“选择此角色”，再点确认</source>
        <translation>The other two are locked: click Choose, then Confirm</translation>
    </message>
</context>
<context>
    <name>CombatPopup</name>
    <message>
        <source>A档(≥2.0)</source>
        <translation>Tier A (≥2.0)</translation>
    </message>
    <message>
        <source>B档(≥1.5)</source>
        <translation>Tier B (≥1.5)</translation>
    </message>
    <message>
        <source>C档(≥1.0)</source>
        <translation>Tier C (≥1.0)</translation>
    </message>
    <message>
        <source>D档(&lt;1.0)</source>
        <translation>Tier D (&lt;1.0)</translation>
    </message>
    <message>
        <source>攻方无损失 | 守方全歼 | 攻方选单位进入</source>
        <translation>Attacker: no loss | Defender: wiped out | the attacker chooses who moves in</translation>
    </message>
    <message>
        <source>攻方无损失 | 守方撤退 | 1个单位进入</source>
        <translation>Attacker: no loss | Defender: retreats | 1 unit moves in</translation>
    </message>
    <message>
        <source>攻方损失1 | 守方撤退</source>
        <translation>Attacker: loses 1 | Defender: retreats</translation>
    </message>
    <message>
        <source>攻方损失1 | 守方损失1</source>
        <translation>Attacker: loses 1 | Defender: loses 1</translation>
    </message>
    <message>
        <source>攻方损失1 | 守方无损失</source>
        <translation>Attacker: loses 1 | Defender: no loss</translation>
    </message>
    <message>
        <source>🎲 攻方: %1   🎲 守方: %2   差值: %3</source>
        <translation>🎲 Attacker: %1   🎲 Defender: %2   Difference: %3</translation>
    </message>
    <message>
        <source>战斗结算</source>
        <translation>Combat Result</translation>
    </message>
    <message>
        <source>攻方 %1 vs 守方 %2  →  %3</source>
        <translation>Attacker %1 vs defender %2  →  %3</translation>
    </message>
    <message>
        <source>骰子偏移: %1 (有利→0 / 中性→1 / 不利→2)</source>
        <translation>Dice shift: %1 (favourable→0 / neutral→1 / unfavourable→2)</translation>
    </message>
    <message>
        <source>点击任意处，或按回车、空格继续</source>
        <translation>Click anywhere, or press Enter or Space, to continue</translation>
    </message>
    <message numerus="yes">
        <source>攻方无损失 | 守方全歼 | %n个单位进入</source>
        <translation>
            <numerusform>Attacker: no loss | Defender: wiped out | %n unit moves in</numerusform>
            <numerusform>Attacker: no loss | Defender: wiped out | %n units move in</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CoupMapPreview</name>
    <message>
        <source>开局兵力</source>
        <translation>Starting forces</translation>
    </message>
    <message>
        <source>政变方（由你部署）</source>
        <translation>Coup (deployed by you)</translation>
    </message>
    <message>
        <source>政府方</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>中立民兵</source>
        <translation>Neutral militia</translation>
    </message>
</context>
<context>
    <name>CoupPlacementScreen</name>
    <message>
        <source>%1 已没有单位</source>
        <translation>%1 has no units left</translation>
    </message>
    <message>
        <source>没有剩余单位了</source>
        <translation>No units left to place</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n 个单位，剩余 %2</source>
        <translation>
            <numerusform>%1: %n unit, %2 left</numerusform>
            <numerusform>%1: %n units, %2 left</numerusform>
        </translation>
    </message>
    <message>
        <source>政变方 — 部署阶段</source>
        <translation>Coup — Deployment</translation>
    </message>
    <message>
        <source>确认部署</source>
        <translation>Confirm deployment</translation>
    </message>
    <message>
        <source>%1 减少一个单位</source>
        <translation>%1: one unit fewer</translation>
    </message>
    <message>
        <source>%1 增加一个单位</source>
        <translation>%1: one unit more</translation>
    </message>
    <message>
        <source>%1 0 个单位</source>
        <translation>%1: 0 units</translation>
    </message>
    <message>
        <source>剩余单位: %1 / %2</source>
        <translation>Units left: %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n 个单位</source>
        <translation>
            <numerusform>%1: %n unit</numerusform>
            <numerusform>%1: %n units</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeleteButton</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>EventDatabase</name>
    <message>
        <source>突袭</source>
        <translation>Surprise Strike</translation>
    </message>
    <message>
        <source>本回合第一次进攻的战力比档位升高一档</source>
        <translation>The coup&apos;s first attack this round is one force-ratio tier higher</translation>
    </message>
    <message>
        <source>强行军</source>
        <translation>Forced March</translation>
    </message>
    <message>
        <source>本回合行动点+2</source>
        <translation>+2 action points this round</translation>
    </message>
    <message>
        <source>广场渗透</source>
        <translation>Square Infiltration</translation>
    </message>
    <message>
        <source>%1的所有中立单位立即归政变方控制；若%1没有中立单位，则政变方在任一己方区域增加1个单位</source>
        <translation>All neutral units in %1 join the coup at once; if there are none, the coup gains 1 unit in one of its places</translation>
    </message>
    <message>
        <source>暗流</source>
        <translation>Undercurrent</translation>
    </message>
    <message>
        <source>政府方本回合可用行动点-2（最低为0）</source>
        <translation>The government has −2 action points this round (not below 0)</translation>
    </message>
    <message>
        <source>夜袭</source>
        <translation>Night Raid</translation>
    </message>
    <message>
        <source>本回合政变方发起进攻的消耗改为1行动点（原为2行动点）</source>
        <translation>The coup&apos;s attacks cost 1 action point this round (instead of 2)</translation>
    </message>
    <message>
        <source>策反</source>
        <translation>Subversion</translation>
    </message>
    <message>
        <source>选择一个与己方控制区域相邻的中立区域，其中立单位立即转化为己方；若无此类区域，则政变方在任一己方区域增加1个单位</source>
        <translation>A neutral place next to the coup&apos;s comes over to it with its units at once; if none, the coup gains 1 unit in one of its places</translation>
    </message>
    <message>
        <source>巷战</source>
        <translation>Street Fighting</translation>
    </message>
    <message>
        <source>本回合政变方所有进攻的骰子都算有利</source>
        <translation>The dice of every coup attack this round count as favourable</translation>
    </message>
    <message>
        <source>封锁</source>
        <translation>Blockade</translation>
    </message>
    <message>
        <source>广播动员</source>
        <translation>Broadcast Mobilisation</translation>
    </message>
    <message>
        <source>政府方在%1增加3个单位</source>
        <translation>The government gains 3 units at %1</translation>
    </message>
    <message>
        <source>精锐反击</source>
        <translation>Elite Counterattack</translation>
    </message>
    <message>
        <source>本回合政府方第一次进攻的骰子算有利</source>
        <translation>The dice of the government&apos;s first attack this round count as favourable</translation>
    </message>
    <message>
        <source>双线行军</source>
        <translation>Double March</translation>
    </message>
    <message>
        <source>首都集结</source>
        <translation>Capital Rally</translation>
    </message>
    <message>
        <source>%1增加2个政府方单位（若失去对%1的控制则不生效）</source>
        <translation>%1 gains 2 government units (no effect if the government no longer holds %1)</translation>
    </message>
    <message>
        <source>宵禁</source>
        <translation>Curfew</translation>
    </message>
    <message>
        <source>政变方本回合所有行军消耗改为2行动点（原为1行动点）</source>
        <translation>Every coup march costs 2 action points this round (instead of 1)</translation>
    </message>
    <message>
        <source>城防</source>
        <translation>City Defences</translation>
    </message>
    <message>
        <source>本回合政府方防守任意区域时，计算战力比视为己方单位数+1</source>
        <translation>This round the government&apos;s defenders count as 1 unit more in the force ratio, wherever they defend</translation>
    </message>
    <message>
        <source>电波管制</source>
        <translation>Radio Jamming</translation>
    </message>
    <message>
        <source>政变方本回合打出的力量牌点数-2（最低为1）</source>
        <translation>The coup&apos;s strength card counts 2 points less this round (not below 1)</translation>
    </message>
    <message>
        <source>紧急征兵</source>
        <translation>Emergency Draft</translation>
    </message>
    <message>
        <source>政府方在己方控制的任意两个不同区域各增加1个单位（每个区域最多1个）</source>
        <translation>The government gains 1 unit in each of two different places it holds (at most 1 per place)</translation>
    </message>
</context>
<context>
    <name>EventPopup</name>
    <message>
        <source>第 %1 回合</source>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>点击任意处，或按回车、空格继续</source>
        <translation>Click anywhere, or press Enter or Space, to continue</translation>
    </message>
</context>
<context>
    <name>EventScheduleScreen</name>
    <message>
        <source>已拿起：%1。选一个回合，按回车放入</source>
        <translation>Picked up: %1. Choose a round and press Enter to place it</translation>
    </message>
    <message>
        <source>%1 已放入%2</source>
        <translation>%1 placed in %2</translation>
    </message>
    <message>
        <source>已取回：%1</source>
        <translation>Taken back: %1</translation>
    </message>
    <message>
        <source>第%1回合</source>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>%1 — 事件卡安排</source>
        <translation>%1 — Event schedule</translation>
    </message>
    <message>
        <source>拖动事件卡到回合槽位，或先点击卡牌再点击槽位；点击已安排的槽位可取回</source>
        <translation>Drag event cards onto round slots, or click a card and then a slot; click a filled slot to take its card back</translation>
    </message>
    <message>
        <source>抽到的事件卡：</source>
        <translation>Event cards drawn:</translation>
    </message>
    <message>
        <source>拖放到回合槽位：</source>
        <translation>Drop onto a round slot:</translation>
    </message>
    <message>
        <source>确认安排</source>
        <translation>Confirm schedule</translation>
    </message>
    <message>
        <source>事件卡：%1</source>
        <translation>Event card: %1</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1：空</source>
        <translation>%1: empty</translation>
    </message>
    <message>
        <source>先选中一张事件卡，再按回车放入此回合</source>
        <translation>Pick up an event card first, then press Enter to place it on this round</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1（按回车取回；选中另一张卡时按回车交换）</source>
        <translation>%1 (Enter takes it back; with another card picked up, Enter swaps them)</translation>
    </message>
    <message>
        <source>键盘：Tab 或方向键选择，回车或空格拿起卡牌、放入槽位或取回</source>
        <translation>Keyboard: Tab or the arrows choose; Enter or Space picks up a card, places it in a slot or takes it back</translation>
    </message>
    <message>
        <source>拖动或点击卡牌再点槽位；键盘：Tab/方向键选择，回车放入或取回</source>
        <translation>Drag, or click a card then a slot; keys: Tab/arrows choose, Enter places or takes back</translation>
    </message>
</context>
<context>
    <name>Faction</name>
    <message>
        <source>政府方</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>政变方</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>中立</source>
        <translation>Neutral</translation>
    </message>
</context>
<context>
    <name>FactionSelectScreen</name>
    <message>
        <source>政变方</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>夺取权力，颠覆秩序</source>
        <translation>Seize power, overturn the order</translation>
    </message>
    <message>
        <source>政府方</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>守住政权，挫败政变</source>
        <translation>Hold the state, defeat the coup</translation>
    </message>
    <message>
        <source>选择你的阵营</source>
        <translation>Choose your side</translation>
    </message>
    <message>
        <source>选择阵营后将进入角色选择</source>
        <translation>After choosing a side you pick your character</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>你选%1时，对手电脑（%2）按各强度对普通强度电脑的实测胜率（每项 10000 局，专家 1000 局）。</source>
        <translation>With you as the %1: the computer opponent&apos;s (%2) measured win rate at each strength against a Normal computer (10,000 matches each, 1,000 for Expert).</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>Choose %1</translation>
    </message>
    <message>
        <source>对手电脑（%1）的胜率</source>
        <translation>Computer opponent&apos;s (%1) win rate</translation>
    </message>
    <message>
        <source>电脑强度</source>
        <translation>Computer strength</translation>
    </message>
    <message>
        <source>电脑强度 %1</source>
        <translation>Computer strength %1</translation>
    </message>
</context>
<context>
    <name>GameHud</name>
    <message>
        <source>在右侧手牌中点一张打出（数字键 1–4）</source>
        <translation>Play a card of your hand on the right (keys 1–4)</translation>
    </message>
    <message>
        <source>确认（Enter）</source>
        <translation>Confirm (Enter)</translation>
    </message>
    <message>
        <source>提示（H）</source>
        <translation>Hint (H)</translation>
    </message>
    <message>
        <source>保存（Ctrl+S）</source>
        <translation>Save (Ctrl+S)</translation>
    </message>
    <message>
        <source>设置（Esc）；游戏说明（F1）</source>
        <translation>Settings (Esc); how to play (F1)</translation>
    </message>
    <message>
        <source>角色信息</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>现在没有可撤销的行军</source>
        <translation>No march to undo now</translation>
    </message>
    <message>
        <source>事件记录</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>行动点</source>
        <translation>Action points</translation>
    </message>
    <message>
        <source>手牌 — 点击选择</source>
        <translation>Pick a card</translation>
    </message>
    <message>
        <source>出牌</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>行军</source>
        <translation>March</translation>
    </message>
    <message>
        <source>进攻</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>施加影响</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>结束回合</source>
        <translation>End turn</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>部署阶段</source>
        <translation>Deployment</translation>
    </message>
    <message>
        <source>出牌阶段</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>揭示阶段</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>行动阶段</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>事件阶段</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>回合 %1 / 9</source>
        <translation>Round %1 / 9</translation>
    </message>
    <message>
        <source>政府 AP: %1</source>
        <translation>Gov AP: %1</translation>
    </message>
    <message>
        <source>政变 AP: %1</source>
        <translation>Coup AP: %1</translation>
    </message>
    <message>
        <source>[color=#%1]%2（%3）[/color]
[color=#ffffff]%4[/color]</source>
        <translation>[color=#%1]%2 (%3)[/color]
[color=#ffffff]%4[/color]</translation>
    </message>
    <message>
        <source>撤销本回合最近一次行军（Ctrl+Z）</source>
        <translation>Undo this turn&apos;s latest march (Ctrl+Z)</translation>
    </message>
    <message>
        <source>角色信息 (C)</source>
        <translation>Characters (C)</translation>
    </message>
    <message>
        <source>战报 (L)</source>
        <translation>Match log (L)</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Tab 在按钮间移动，1 到 4 打出手牌，方向键在地图上选地点，回车确认，Esc 取消，F1 规则</source>
        <translation>Tab moves between the buttons, 1 to 4 play a card, the arrows pick a place on the map, Enter confirms, Esc cancels, F1 shows the rules</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>选择阵营</source>
        <translation>Choose a side</translation>
    </message>
    <message>
        <source>选择角色</source>
        <translation>Choose a character</translation>
    </message>
    <message>
        <source>安排事件卡</source>
        <translation>Schedule the events</translation>
    </message>
    <message>
        <source>部署</source>
        <translation>Deployment</translation>
    </message>
    <message>
        <source>对局</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>教程</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>按 Tab 键选择菜单项，回车确认</source>
        <translation>Press Tab to move through the menu, Enter to choose</translation>
    </message>
    <message>
        <source>游戏规则</source>
        <translation>Rules</translation>
    </message>
</context>
<context>
    <name>GoalPanel</name>
    <message>
        <source>政变方胜利目标（第%1回合结束后判定）</source>
        <translation>The coup&apos;s goals (decided after round %1)</translation>
    </message>
    <message>
        <source>任一组全部控制即胜；都未达成而控制%1时掷骰，6点政变方胜；其余情况政府方胜。</source>
        <translation>Holding every place of one set wins; holding none but %1, a die is rolled and a 6 wins for the coup; otherwise the government wins.</translation>
    </message>
    <message>
        <source>已控制</source>
        <translation>held</translation>
    </message>
    <message>
        <source>%1 %2&#x3000;%3</source>
        <translation>%1 %2   %3</translation>
    </message>
    <message>
        <source>暂时盖住地图 — 按 G 或 Esc 收起</source>
        <translation>Over the map for now — G or Esc folds it</translation>
    </message>
    <message>
        <source>胜利目标已展开，暂时盖住地图；按 G 或 Esc 收起。</source>
        <translation>The goals are open over the map for now; G or Esc folds them. </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>胜利目标已收起</source>
        <translation>The goals are folded</translation>
    </message>
    <message>
        <source>政变方目标&#x3000;%1&#x3000;展开（G）</source>
        <translation>Coup&apos;s goals   %1   Open (G)</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>胜</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>负</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>中途退出</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>战绩</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>清空战绩</source>
        <translation>Clear record</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>胜 %1 / %2 局</source>
        <translation>%1 won of %2</translation>
    </message>
    <message>
        <source>广播电台骰 %1 点</source>
        <translation>Radio station die: %1</translation>
    </message>
    <message>
        <source>政府方守住</source>
        <translation>Government held out</translation>
    </message>
    <message>
        <source>原战绩文件已损坏，已另存为 %1；新的记录从那时开始。</source>
        <translation>The record file was damaged and has been kept as %1; a new record starts from then.</translation>
    </message>
    <message>
        <source>还没有对局记录。打完一局或中途离开一局后，这里会记下它。</source>
        <translation>No matches yet. Once you finish or leave a match, it is recorded here.</translation>
    </message>
    <message>
        <source>共 %1 局&#x3000;胜 %2&#x3000;负 %3&#x3000;中途退出 %4&#x3000;&#x3000;当前连胜 %5&#x3000;最长连胜 %6</source>
        <translation>Matches: %1   won %2   lost %3   left %4      current streak %5   best streak %6</translation>
    </message>
    <message>
        <source>按阵营与电脑强度</source>
        <translation>By side and computer strength</translation>
    </message>
    <message>
        <source>电脑%1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>你执%1</source>
        <translation>You as %1</translation>
    </message>
    <message>
        <source>按角色</source>
        <translation>By character</translation>
    </message>
    <message>
        <source>你的角色</source>
        <translation>Your character</translation>
    </message>
    <message>
        <source>阵营</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>胜率</source>
        <translation>Win rate</translation>
    </message>
    <message numerus="yes">
        <source>最近 %n 局</source>
        <translation>
            <numerusform>Last %n match</numerusform>
            <numerusform>Last %n matches</numerusform>
        </translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>对手</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>决定于</source>
        <translation>Decided by</translation>
    </message>
    <message>
        <source>回合</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>完整</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>清空全部战绩？</source>
        <translation>Clear the whole record?</translation>
    </message>
    <message numerus="yes">
        <source>%n 局的记录将被删除，无法恢复。</source>
        <translation>
            <numerusform>The record of %n match will be deleted and cannot be restored.</numerusform>
            <numerusform>The record of %n matches will be deleted and cannot be restored.</numerusform>
        </translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>战绩无法清空：文件无法写入。</source>
        <translation>The record could not be cleared: its file cannot be written.</translation>
    </message>
</context>
<context>
    <name>HoldingsChart</name>
    <message>
        <source>%1控制的地点</source>
        <translation>%1 holds</translation>
    </message>
    <message>
        <source>每回合结束时</source>
        <translation>end of round</translation>
    </message>
    <message>
        <source>无记录</source>
        <translation>no record</translation>
    </message>
    <message>
        <source>你的胜率（局势，每次行动后）</source>
        <translation>Your chance to win (standing, after every action)</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LoadSlotList</name>
    <message>
        <source>选择读取存档</source>
        <translation>Load a saved game</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MapData</name>
    <message>
        <source>总统府</source>
        <translation>Presidential Palace</translation>
    </message>
    <message>
        <source>圆厅议会</source>
        <translation>Rotunda Parliament</translation>
    </message>
    <message>
        <source>国民公园</source>
        <translation>National Park</translation>
    </message>
    <message>
        <source>皮亚港</source>
        <translation>Pia Harbour</translation>
    </message>
    <message>
        <source>广播电台</source>
        <translation>Radio Station</translation>
    </message>
    <message>
        <source>纳诺机场</source>
        <translation>Nano Airport</translation>
    </message>
    <message>
        <source>警察厅</source>
        <translation>Police Headquarters</translation>
    </message>
    <message>
        <source>独立广场</source>
        <translation>Independence Square</translation>
    </message>
    <message>
        <source>大学城</source>
        <translation>University Town</translation>
    </message>
    <message>
        <source>老居民区</source>
        <translation>Old Quarter</translation>
    </message>
    <message>
        <source>一号桥梁</source>
        <translation>Bridge One</translation>
    </message>
    <message>
        <source>奥里亚南站</source>
        <translation>Oria South Station</translation>
    </message>
    <message>
        <source>戍卫营</source>
        <translation>Garrison</translation>
    </message>
    <message>
        <source>陆军总部</source>
        <translation>Army Headquarters</translation>
    </message>
    <message>
        <source>未知地点</source>
        <translation>Unknown place</translation>
    </message>
</context>
<context>
    <name>MapRenderer</name>
    <message>
        <source>中立，无人驻守</source>
        <translation>neutral, unguarded</translation>
    </message>
    <message>
        <source>可选择</source>
        <translation>selectable</translation>
    </message>
    <message>
        <source>控制：%1 · 民兵 %2（可施加影响或进攻）</source>
        <translation>Held by: %1 · militia %2 (can be influenced or attacked)</translation>
    </message>
    <message>
        <source>控制：%1 · %2</source>
        <translation>Held by: %1 · %2</translation>
    </message>
    <message>
        <source>无人驻守，行军进入即占领</source>
        <translation>unguarded, a march in takes it</translation>
    </message>
    <message>
        <source>道路：%1</source>
        <translation>Roads: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>政变方胜利目标（第 %1 组）</source>
        <translation>A goal of the coup (set %1)</translation>
    </message>
    <message>
        <source>第%1回合结束时政变方未达成任何一组而控制此地，掷骰 6 点即胜</source>
        <translation>If the coup holds no full set at the end of round %1 but holds this place, a die roll of 6 wins</translation>
    </message>
    <message>
        <source>政变方的入场点：开局在此部署</source>
        <translation>A coup entry point: deployed here at the start</translation>
    </message>
    <message numerus="yes">
        <source>中立，民兵 %n 个单位</source>
        <translation>
            <numerusform>neutral, %n militia unit</numerusform>
            <numerusform>neutral, %n militia units</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>中立，%n 个单位</source>
        <translation>
            <numerusform>neutral, %n unit</numerusform>
            <numerusform>neutral, %n units</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n 个单位</source>
        <translation>
            <numerusform>%1, %n unit</numerusform>
            <numerusform>%1, %n units</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 单位</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>控制：%1 · %n 单位</source>
        <translation>
            <numerusform>Held by: %1 · %n unit</numerusform>
            <numerusform>Held by: %1 · %n units</numerusform>
        </translation>
    </message>
    <message>
        <source>可作为出发地</source>
        <translation>can be the origin</translation>
    </message>
</context>
<context>
    <name>MapViewAccessible</name>
    <message>
        <source>城市地图</source>
        <translation>City map</translation>
    </message>
    <message>
        <source>%1 个地点</source>
        <translation>%1 places</translation>
    </message>
</context>
<context>
    <name>MatchController</name>
    <message>
        <source>现在没有可撤销的行军</source>
        <translation>No march to undo now</translation>
    </message>
    <message>
        <source>回合已交给电脑，不能撤销</source>
        <translation>The turn has passed to the computer: nothing can be undone</translation>
    </message>
    <message>
        <source>进攻或施加影响之后，之前的行军不能撤销</source>
        <translation>After an attack or influence, earlier marches cannot be undone</translation>
    </message>
    <message>
        <source>本回合还没有可撤销的行军</source>
        <translation>No march to undo yet this turn</translation>
    </message>
    <message>
        <source>%1 → %2 进攻</source>
        <translation>%1 → %2 attack</translation>
    </message>
    <message>
        <source>集中兵力夺取%1</source>
        <translation>mass forces to take %1</translation>
    </message>
    <message>
        <source>集中兵力夺回%1</source>
        <translation>mass forces to retake %1</translation>
    </message>
    <message>
        <source>打击%1的守军</source>
        <translation>strike the defenders of %1</translation>
    </message>
    <message>
        <source>拿下%1</source>
        <translation>take %1</translation>
    </message>
    <message>
        <source>%1 → %2 行军</source>
        <translation>%1 → %2 march</translation>
    </message>
    <message>
        <source>向%1集结兵力</source>
        <translation>gather forces at %1</translation>
    </message>
    <message>
        <source>占据%1</source>
        <translation>occupy %1</translation>
    </message>
    <message>
        <source>影响%1</source>
        <translation>influence %1</translation>
    </message>
    <message>
        <source>争取%1的中立力量</source>
        <translation>win over the neutrals of %1</translation>
    </message>
    <message>
        <source>结束回合</source>
        <translation>end turn</translation>
    </message>
    <message>
        <source>保存实力，守住阵地</source>
        <translation>keep your strength and hold your ground</translation>
    </message>
    <message numerus="yes">
        <source>提示：%1（%n点）— %2：胜率 %3% → %4%</source>
        <translation>
            <numerusform>Hint: %1 (%n point) — %2: chance to win %3% → %4%</numerusform>
            <numerusform>Hint: %1 (%n points) — %2: chance to win %3% → %4%</numerusform>
        </translation>
    </message>
    <message>
        <source>提示：正在推演……</source>
        <translation>Hint: thinking…</translation>
    </message>
    <message>
        <source>电脑正在行动，请等待你的回合</source>
        <translation>The computer is moving: wait for your turn</translation>
    </message>
    <message>
        <source>没有剩余的行动点可供提示</source>
        <translation>No action points left to advise on</translation>
    </message>
    <message>
        <source>先出牌：提示在你的行动阶段可用</source>
        <translation>Play a card first: hints are for your action phase</translation>
    </message>
    <message>
        <source>先选择进入的单位数</source>
        <translation>Choose how many units move in first</translation>
    </message>
    <message>
        <source>提示在你的行动阶段可用</source>
        <translation>Hints are for your action phase</translation>
    </message>
    <message>
        <source>对局已结束</source>
        <translation>The match is over</translation>
    </message>
</context>
<context>
    <name>MatchEnd</name>
    <message>
        <source>政变方胜利！</source>
        <translation>Coup wins!</translation>
    </message>
    <message>
        <source>政府方胜利！成功守住政权</source>
        <translation>Government wins!</translation>
    </message>
    <message>
        <source>达成条件: %1</source>
        <translation>Goal reached: %1</translation>
    </message>
    <message>
        <source>骰子判定</source>
        <translation>decided by the die</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>政变方未达成任何胜利条件</source>
        <translation>The coup reached none of its goals</translation>
    </message>
    <message>
        <source>政府方: %1 区域  政变方: %2 区域</source>
        <translation>Places held — Government: %1  Coup: %2</translation>
    </message>
    <message>
        <source>使用提示: %1 次</source>
        <translation>Hints used: %1</translation>
    </message>
    <message>
        <source>你赢了！</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>你输了</source>
        <translation>You lost</translation>
    </message>
    <message>
        <source>%1（期望 %2）</source>
        <translation>%1 (expected %2)</translation>
    </message>
    <message>
        <source>行动</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>行军 / 进攻 / 影响</source>
        <translation>March/Atk/Infl</translation>
    </message>
    <message>
        <source>进攻得手</source>
        <translation>Attacks won</translation>
    </message>
    <message>
        <source>影响成功</source>
        <translation>Influence won</translation>
    </message>
    <message>
        <source>%1 / %2（期望 %3）</source>
        <translation>%1 / %2 (expected %3)</translation>
    </message>
    <message>
        <source>进攻骰点数</source>
        <translation>Attack dice</translation>
    </message>
    <message>
        <source>守方骰点数</source>
        <translation>Defence dice</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1
(%2)</translation>
    </message>
    <message>
        <source>你</source>
        <translation>You</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>骰点数：该方进攻时双方所掷骰子的合计，每颗骰子期望 3.5 点；影响掷出 1–3 成功，期望成功一半。</source>
        <translation>Dice: the total of the dice both sides rolled in that side&apos;s attacks, 3.5 expected per die; influence succeeds on 1–3, half the time on average.</translation>
    </message>
    <message>
        <source>广播电台骰子 %1 点</source>
        <translation>the radio station's die, %1</translation>
    </message>
    <message>
        <source>政变方未达成任何胜利条件；广播电台骰子 %1 点</source>
        <translation>The coup reached none of its goals; the radio station's die: %1</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>条目不是对象</source>
        <translation>an entry is not an object</translation>
    </message>
    <message>
        <source>&quot;id&quot; 无效</source>
        <translation>&quot;id&quot; is invalid</translation>
    </message>
    <message>
        <source>&quot;date&quot; 无效</source>
        <translation>&quot;date&quot; is invalid</translation>
    </message>
    <message>
        <source>&quot;side&quot; 无效</source>
        <translation>&quot;side&quot; is invalid</translation>
    </message>
    <message>
        <source>角色无效</source>
        <translation>a character is invalid</translation>
    </message>
    <message>
        <source>&quot;strength&quot; 无效</source>
        <translation>&quot;strength&quot; is invalid</translation>
    </message>
    <message>
        <source>&quot;rules&quot; 无效</source>
        <translation>&quot;rules&quot; is invalid</translation>
    </message>
    <message>
        <source>&quot;result&quot; 无效</source>
        <translation>&quot;result&quot; is invalid</translation>
    </message>
    <message>
        <source>中途退出的对局不应有胜者</source>
        <translation>a match left unfinished has no winner</translation>
    </message>
    <message>
        <source>&quot;winner&quot; 与 &quot;result&quot; 不符</source>
        <translation>&quot;winner&quot; does not match &quot;result&quot;</translation>
    </message>
    <message>
        <source>&quot;sets&quot; 无效</source>
        <translation>&quot;sets&quot; is invalid</translation>
    </message>
    <message>
        <source>&quot;radio_roll&quot; 无效</source>
        <translation>&quot;radio_roll&quot; is invalid</translation>
    </message>
    <message>
        <source>&quot;rounds&quot; 或 &quot;hints&quot; 无效</source>
        <translation>&quot;rounds&quot; or &quot;hints&quot; is invalid</translation>
    </message>
    <message>
        <source>不是战绩文件</source>
        <translation>not a record file</translation>
    </message>
    <message>
        <source>版本不符</source>
        <translation>wrong version</translation>
    </message>
    <message>
        <source>&quot;set_aside&quot; 无效</source>
        <translation>&quot;set_aside&quot; is invalid</translation>
    </message>
    <message>
        <source>缺少 &quot;matches&quot;</source>
        <translation>&quot;matches&quot; is missing</translation>
    </message>
    <message>
        <source>第 %1 条: %2</source>
        <translation>entry %1: %2</translation>
    </message>
    <message>
        <source>重复的对局</source>
        <translation>a match twice</translation>
    </message>
    <message>
        <source>战绩文件已损坏，且无法另存（%1）。</source>
        <translation>The record file is damaged and could not be kept aside (%1).</translation>
    </message>
    <message>
        <source>无法创建数据目录。</source>
        <translation>The data folder could not be made.</translation>
    </message>
    <message>
        <source>战绩无法保存（%1）。</source>
        <translation>The record could not be saved (%1).</translation>
    </message>
</context>
<context>
    <name>MatchLogPanel</name>
    <message>
        <source>战报</source>
        <translation>Match log</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>MatchScreen</name>
    <message>
        <source>自上次保存以来的进度将会丢失。</source>
        <translation>Progress since the last save will be lost.</translation>
    </message>
    <message numerus="yes">
        <source>还有 %n 点行动点，确定结束？</source>
        <translation>
            <numerusform>%n action point left. End the turn?</numerusform>
            <numerusform>%n action points left. End the turn?</numerusform>
        </translation>
    </message>
    <message>
        <source>可在设置中关闭此询问。</source>
        <translation>This question can be turned off in Settings.</translation>
    </message>
    <message>
        <source>结束回合</source>
        <translation>End turn</translation>
    </message>
    <message>
        <source>返回主菜单？</source>
        <translation>Back to the main menu?</translation>
    </message>
    <message>
        <source>返回主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>确定退出游戏？</source>
        <translation>Quit the game?</translation>
    </message>
    <message>
        <source>退出游戏</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>覆盖槽位 %1 的存档？</source>
        <translation>Overwrite the save in slot %1?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>可作为出发地</source>
        <translation>can be the origin</translation>
    </message>
    <message>
        <source>可行军</source>
        <translation>can be marched to</translation>
    </message>
    <message>
        <source>可进攻</source>
        <translation>can be attacked</translation>
    </message>
    <message>
        <source>可施加影响</source>
        <translation>can be influenced</translation>
    </message>
    <message>
        <source>可选择</source>
        <translation>selectable</translation>
    </message>
    <message>
        <source>游戏规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>可作为出发地：%1</source>
        <translation>Possible origins: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>MatchTexts</name>
    <message>
        <source>民兵不撤退</source>
        <translation>militia do not retreat</translation>
    </message>
    <message>
        <source>守方无处可撤，损失1</source>
        <translation>the defender has nowhere to retreat and loses 1</translation>
    </message>
    <message>
        <source>守方1单位撤往%1</source>
        <translation>1 defender retreats to %1</translation>
    </message>
    <message>
        <source>守方全歼，你选几个单位进入%1（0~%2）</source>
        <translation>defenders wiped out; you choose how many move into %1 (0–%2)</translation>
    </message>
    <message>
        <source>守方全歼；%1，%2</source>
        <translation>defenders wiped out; %1, %2</translation>
    </message>
    <message>
        <source>%1，%2；%3</source>
        <translation>%1, %2; %3</translation>
    </message>
    <message>
        <source>%1 空出（中立），%2；%3</source>
        <translation>%1 left empty (neutral), %2; %3</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1，%2 不变</source>
        <translation>%1, %2 unchanged</translation>
    </message>
    <message>
        <source>%1%（%2/36）</source>
        <translation>%1% (%2/36)</translation>
    </message>
    <message>
        <source>%1 %2 → %3  (%4 行动点)</source>
        <translation>%1 %2 → %3  (%4 AP)</translation>
    </message>
    <message>
        <source>攻方战力 %1：%2单位</source>
        <translation>Attack %1: units %2</translation>
    </message>
    <message>
        <source>守方战力 %1：%2 %3单位</source>
        <translation>Defence %1: %2, units %3</translation>
    </message>
    <message>
        <source> +%1 防御加成（事件）</source>
        <translation> +%1 defence bonus (event)</translation>
    </message>
    <message>
        <source>无人防守：不掷骰，直接占领</source>
        <translation>Undefended: no dice, taken at once</translation>
    </message>
    <message>
        <source>战力不足：比值 %1 低于 0.50，不会开战</source>
        <translation>Too weak: a ratio of %1 is below 0.50, no attack</translation>
    </message>
    <message>
        <source>确认仍会花掉 %1 行动点</source>
        <translation>Confirming still spends %1 action points</translation>
    </message>
    <message>
        <source>比值 %1 → %2档</source>
        <translation>Ratio %1 → tier %2</translation>
    </message>
    <message>
        <source>，%1升至 %2档</source>
        <translation>, %1 raises it to tier %2</translation>
    </message>
    <message>
        <source>，进攻加成（事件）升至 %1档</source>
        <translation>, the attack bonus (event) raises it to tier %1</translation>
    </message>
    <message>
        <source>，已是A档：进攻加成（事件）照样用掉</source>
        <translation>, already tier A: the attack bonus (event) is used up all the same</translation>
    </message>
    <message>
        <source>骰子加成（事件）：偏移 −%1</source>
        <translation>Dice bonus (event): shift −%1</translation>
    </message>
    <message>
        <source>两枚骰子：攻方减守方 ≥2 偏移0，−1~1 偏移1，≤−2 偏移2</source>
        <translation>Dice: attacker − defender ≥2 → shift 0, −1 to 1 → 1, ≤−2 → 2</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 施加影响 → %2  (%3 行动点)
成功率 50%（掷出 1–3）：%2 的 %4 单位民兵归你
失败（4–6）：点数照付，本回合不能再施加影响</source>
        <translation>%1 influence → %2  (%3 action points)
Success 50% (a roll of 1–3): the %4 militia units of %2 become yours
Failure (4–6): the points are spent, and no more influence this round</translation>
    </message>
    <message>
        <source>本回合已使用过影响！</source>
        <translation>Influence already used this round!</translation>
    </message>
    <message>
        <source>需要 %1 行动点！</source>
        <translation>%1 action points needed!</translation>
    </message>
    <message>
        <source>选择出发节点</source>
        <translation>Choose where to march from</translation>
    </message>
    <message>
        <source>选择攻击出发节点</source>
        <translation>Choose where to attack from</translation>
    </message>
    <message>
        <source>选择影响出发节点</source>
        <translation>Choose where to influence from</translation>
    </message>
    <message>
        <source>选择目标节点</source>
        <translation>Choose the target</translation>
    </message>
    <message>
        <source>%1 → %2：按「确认」行军</source>
        <translation>%1 → %2: press Confirm to march</translation>
    </message>
    <message>
        <source>%1 → %2：按「确认」进攻</source>
        <translation>%1 → %2: press Confirm to attack</translation>
    </message>
    <message>
        <source>%1 → %2：按「确认」施加影响</source>
        <translation>%1 → %2: press Confirm to influence</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>%1不是你控制的地点，不能作为出发地</source>
        <translation>%1 is not yours: it cannot be the origin</translation>
    </message>
    <message>
        <source>%1没有可派出的单位</source>
        <translation>%1 has no unit to send</translation>
    </message>
    <message>
        <source>%1与%2不相邻</source>
        <translation>%1 and %2 are not adjacent</translation>
    </message>
    <message>
        <source>%1有对方的单位，不能行军进入，请用进攻</source>
        <translation>%1 holds enemy units: march in is not possible, attack instead</translation>
    </message>
    <message>
        <source>%1已是你的地点</source>
        <translation>%1 is already yours</translation>
    </message>
    <message>
        <source>%1是你自己的地点，不能进攻</source>
        <translation>%1 is your own place: it cannot be attacked</translation>
    </message>
    <message>
        <source>%1不能被进攻</source>
        <translation>%1 cannot be attacked</translation>
    </message>
    <message>
        <source>%1没有中立民兵，不能施加影响</source>
        <translation>%1 has no neutral militia to influence</translation>
    </message>
    <message>
        <source>那里没有地点</source>
        <translation>There is no place there</translation>
    </message>
    <message>
        <source>已撤销行军：%1 → %2</source>
        <translation>March undone: %1 → %2</translation>
    </message>
    <message>
        <source>第%1回合 — 选择一张手牌打出</source>
        <translation>Round %1 — play a card from your hand</translation>
    </message>
    <message>
        <source>%1出%2点 %3出%4点 → %5先手</source>
        <translation>%1 plays %2, %3 plays %4 → %5 moves first</translation>
    </message>
    <message>
        <source>你的回合 — 行动点: %1</source>
        <translation>Your turn — action points: %1</translation>
    </message>
    <message>
        <source>电脑：%1 进攻 %2</source>
        <translation>Computer: %1 attacks %2</translation>
    </message>
    <message>
        <source>电脑：%1 → %2</source>
        <translation>Computer: %1 → %2</translation>
    </message>
    <message>
        <source>占领 %1</source>
        <translation>%1 taken</translation>
    </message>
    <message>
        <source>战力不足</source>
        <translation>Too weak</translation>
    </message>
    <message>
        <source>完胜！%1单位占领 %2</source>
        <translation>Rout! %2 taken, units moving in: %1</translation>
    </message>
    <message>
        <source>电脑完胜！占领 %1</source>
        <translation>Computer&apos;s rout! %1 taken</translation>
    </message>
    <message>
        <source>大胜！占领 %1</source>
        <translation>Major victory! %1 taken</translation>
    </message>
    <message>
        <source>小胜！守方撤退</source>
        <translation>Minor victory! The defender retreats</translation>
    </message>
    <message>
        <source>僵持</source>
        <translation>Stalemate</translation>
    </message>
    <message>
        <source>进攻失败</source>
        <translation>Attack failed</translation>
    </message>
    <message>
        <source>行军完成</source>
        <translation>March done</translation>
    </message>
    <message>
        <source>影响成功！（骰子 %1）占领 %2</source>
        <translation>Influence succeeded! (die: %1) %2 taken</translation>
    </message>
    <message>
        <source>影响失败（骰子 %1）</source>
        <translation>Influence failed (die: %1)</translation>
    </message>
    <message>
        <source>电脑：影响 %1 成功（骰子 %2）</source>
        <translation>Computer: influence on %1 succeeded (die: %2)</translation>
    </message>
    <message>
        <source>电脑：影响 %1 失败（骰子 %2）</source>
        <translation>Computer: influence on %1 failed (die: %2)</translation>
    </message>
    <message>
        <source>占领</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Not possible</translation>
    </message>
    <message>
        <source>完胜</source>
        <translation>Rout</translation>
    </message>
    <message>
        <source>大胜</source>
        <translation>Major victory</translation>
    </message>
    <message>
        <source>小胜</source>
        <translation>Minor victory</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Defeat</translation>
    </message>
    <message>
        <source>政变方控制%1！
掷骰子判定...</source>
        <translation>The coup holds %1!
Rolling the die…</translation>
    </message>
    <message>
        <source>槽位 %1 保存成功！</source>
        <translation>Saved to slot %1!</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>—— 第%1回合 ——</source>
        <translation>—— Round %1 ——</translation>
    </message>
    <message>
        <source>（含角色能力+%1）</source>
        <translation> (character ability +%1)</translation>
    </message>
    <message>
        <source>（含防御加成+%1）</source>
        <translation> (defence bonus +%1)</translation>
    </message>
    <message>
        <source>（角色能力升级）</source>
        <translation> (raised by a character ability)</translation>
    </message>
    <message>
        <source>（进攻加成升级）</source>
        <translation> (raised by the attack bonus)</translation>
    </message>
    <message>
        <source>（骰子加成-%1）</source>
        <translation> (dice bonus −%1)</translation>
    </message>
    <message>
        <source>拼点 政府方%1 : 政变方%2 → %3先手，行动点 %4 : %5</source>
        <translation>Duel: government %1 : coup %2 → %3 moves first, action points %4 : %5</translation>
    </message>
    <message>
        <source>事件【%1】（%2）</source>
        <translation>Event [%1] (%2)</translation>
    </message>
    <message>
        <source>事件【%1】（%2）：%3</source>
        <translation>Event [%1] (%2): %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 结束行动，放弃 %n 点</source>
        <translation>
            <numerusform>%1 ends its turn, giving up %n point</numerusform>
            <numerusform>%1 ends its turn, giving up %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 结束行动</source>
        <translation>%1 ends its turn</translation>
    </message>
    <message>
        <source>（夺取控制权）</source>
        <translation> (to take control)</translation>
    </message>
    <message>
        <source>（收编民兵）</source>
        <translation> (to win the militia)</translation>
    </message>
    <message>
        <source>（削弱敌方兵力）</source>
        <translation> (to weaken the enemy)</translation>
    </message>
    <message>
        <source>（巩固阵线）</source>
        <translation> (to firm up the line)</translation>
    </message>
    <message>
        <source>（牵制敌军）</source>
        <translation> (to pin the enemy)</translation>
    </message>
    <message>
        <source>（调整部署）</source>
        <translation> (to redeploy)</translation>
    </message>
    <message>
        <source>[color=#999999]第%1回合 — 无事件[/color]</source>
        <translation>[color=#999999]Round %1 — no event[/color]</translation>
    </message>
    <message>
        <source>[color=%1]%2 第%3回合: %4[/color]
[color=#ddddcc]%5[/color]</source>
        <translation>[color=%1]%2 Round %3: %4[/color]
[color=#ddddcc]%5[/color]</translation>
    </message>
    <message>
        <source>[政变]</source>
        <translation>[Coup]</translation>
    </message>
    <message>
        <source>[政府]</source>
        <translation>[Gov]</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1归入%2（%n单位）</source>
        <translation>
            <numerusform>%1 went over to the %2 (%n unit)</numerusform>
            <numerusform>%1 went over to the %2 (%n units)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1各增加%n个单位</source>
        <translation>
            <numerusform>%1 gained %n unit each</numerusform>
            <numerusform>%1 gained %n units each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1增加%n个单位</source>
        <translation>
            <numerusform>%1 gained %n unit</numerusform>
            <numerusform>%1 gained %n units</numerusform>
        </translation>
    </message>
    <message>
        <source>结果：%1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>行动点不足，不能行军</source>
        <translation>Not enough action points to march</translation>
    </message>
    <message>
        <source>行动点不足，不能进攻</source>
        <translation>Not enough action points to attack</translation>
    </message>
    <message>
        <source>行动点不足，不能影响</source>
        <translation>Not enough action points to influence</translation>
    </message>
    <message>
        <source>%1没有可行军的目标</source>
        <translation>%1 has no place to march to</translation>
    </message>
    <message>
        <source>%1没有可进攻的目标</source>
        <translation>%1 has no target to attack</translation>
    </message>
    <message>
        <source>%1没有可影响的目标</source>
        <translation>%1 has no target to influence</translation>
    </message>
    <message>
        <source>没有可以行军的出发地</source>
        <translation>No place to march from</translation>
    </message>
    <message>
        <source>没有可以进攻的出发地</source>
        <translation>No place to attack from</translation>
    </message>
    <message>
        <source>没有可以施加影响的出发地</source>
        <translation>No place to influence from</translation>
    </message>
    <message>
        <source>🎲 %1 — 政变方胜利！</source>
        <translation>🎲 %1 — The coup wins!</translation>
    </message>
    <message>
        <source>🎲 %1 — 政府方胜利！</source>
        <translation>🎲 %1 — The government wins!</translation>
    </message>
    <message>
        <source>%1 进攻 %2 → %3：无人防守，%4单位进入</source>
        <translation>%1 attacks %2 → %3: undefended, units moving in: %4</translation>
    </message>
    <message>
        <source>%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，战力不足，未开战</source>
        <translation>%1 attacks %2 → %3: strength %4%5 vs %6%7%8, too weak, no fight</translation>
    </message>
    <message>
        <source>%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15，待选择进入单位</source>
        <translation>%1 attacks %2 → %3: strength %4%5 vs %6%7%8, tier %9%10%11, dice %12:%13%14 → %15, units to move in still to choose</translation>
    </message>
    <message>
        <source>%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15，%16单位进入，守军撤往 %17</source>
        <translation>%1 attacks %2 → %3: strength %4%5 vs %6%7%8, tier %9%10%11, dice %12:%13%14 → %15, units moving in: %16, the defenders retreat to %17</translation>
    </message>
    <message>
        <source>%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15，%16单位进入</source>
        <translation>%1 attacks %2 → %3: strength %4%5 vs %6%7%8, tier %9%10%11, dice %12:%13%14 → %15, units moving in: %16</translation>
    </message>
    <message>
        <source>%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15，守军撤往 %16</source>
        <translation>%1 attacks %2 → %3: strength %4%5 vs %6%7%8, tier %9%10%11, dice %12:%13%14 → %15, the defenders retreat to %16</translation>
    </message>
    <message>
        <source>%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15</source>
        <translation>%1 attacks %2 → %3: strength %4%5 vs %6%7%8, tier %9%10%11, dice %12:%13%14 → %15</translation>
    </message>
    <message>
        <source>事件【%1】（%2） → %3</source>
        <translation>Event [%1] (%2) → %3</translation>
    </message>
    <message>
        <source>事件【%1】（%2）：%3 → %4</source>
        <translation>Event [%1] (%2): %3 → %4</translation>
    </message>
    <message>
        <source>%1 行军 %2 → %3，%4单位（角色能力：免费行军）</source>
        <translation>%1 marches %2 → %3, units: %4 (character ability: free march)</translation>
    </message>
    <message>
        <source>%1 行军 %2 → %3，%4单位</source>
        <translation>%1 marches %2 → %3, units: %4</translation>
    </message>
    <message>
        <source>%1 影响 %2：骰 %3 → 成功，归入己方</source>
        <translation>%1 influences %2: die %3 → success, it joins them</translation>
    </message>
    <message>
        <source>%1 影响 %2：骰 %3 → 失败</source>
        <translation>%1 influences %2: die %3 → failure</translation>
    </message>
    <message>
        <source>%1 撤销行军 %2 → %3，%4单位退回（免费行军返还）</source>
        <translation>%1 undoes the march %2 → %3, units back: %4 (free march given back)</translation>
    </message>
    <message>
        <source>%1 撤销行军 %2 → %3，%4单位退回</source>
        <translation>%1 undoes the march %2 → %3, units back: %4</translation>
    </message>
    <message>
        <source>%1判定：骰 %2 → 政变方胜利</source>
        <translation>%1 decides: die %2 → the coup wins</translation>
    </message>
    <message>
        <source>%1判定：骰 %2 → 政府方胜利</source>
        <translation>%1 decides: die %2 → the government wins</translation>
    </message>
    <message>
        <source>（争夺要地：%1）</source>
        <translation> (contest a key place: %1)</translation>
    </message>
    <message>
        <source>（争夺要地）</source>
        <translation> (contest a key place)</translation>
    </message>
    <message>
        <source>（逼近政变目标：%1）</source>
        <translation> (close in on a coup goal: %1)</translation>
    </message>
    <message>
        <source>（逼近政变目标）</source>
        <translation> (close in on a coup goal)</translation>
    </message>
    <message>
        <source>（瓦解政变目标：%1）</source>
        <translation> (break up a coup goal: %1)</translation>
    </message>
    <message>
        <source>（瓦解政变目标）</source>
        <translation> (break up a coup goal)</translation>
    </message>
    <message>
        <source>（削弱威胁：%1）</source>
        <translation> (weaken a threat: %1)</translation>
    </message>
    <message>
        <source>（削弱威胁）</source>
        <translation> (weaken a threat)</translation>
    </message>
</context>
<context>
    <name>OverlayLayer</name>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>PlaceAccessible</name>
    <message>
        <source>已选为目标</source>
        <translation>chosen as the target</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>SaveGames</name>
    <message>
        <source>另一个游戏正在保存该槽位</source>
        <translation>another game is saving this slot</translation>
    </message>
    <message>
        <source>槽位处是文件夹</source>
        <translation>a folder stands in the slot&apos;s place</translation>
    </message>
    <message>
        <source>自动存档</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>槽位 %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>%1 — 空</source>
        <translation>%1 — empty</translation>
    </message>
    <message>
        <source>%1 — 存档损坏</source>
        <translation>%1 — damaged save</translation>
    </message>
    <message>
        <source>%1 — 第%2回合 %3  %4</source>
        <translation>%1 — round %2 %3  %4</translation>
    </message>
    <message>
        <source>%1 — 教程 第%2回合 %3  %4</source>
        <translation>%1 — tutorial, round %2 %3  %4</translation>
    </message>
    <message>
        <source>继续对局：自动存档，第%1回合</source>
        <translation>Continuing: autosave, round %1</translation>
    </message>
    <message>
        <source>继续对局：槽位 %1，第%2回合</source>
        <translation>Continuing: slot %1, round %2</translation>
    </message>
    <message>
        <source>缺少 &quot;%1&quot;</source>
        <translation>&quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 的值无效</source>
        <translation>&quot;%1&quot; has an invalid value</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>设置文件过大（%1），已另存为 %2，本次使用默认设置。</source>
        <translation>The settings file is too large (%1): it was kept as %2, and the defaults apply this time.</translation>
    </message>
    <message>
        <source>设置文件过大（%1），已忽略，本次使用默认设置，更改不会保存。</source>
        <translation>The settings file is too large (%1): it was ignored, the defaults apply this time and changes will not be saved.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>游戏速度</source>
        <translation>Game speed</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>界面缩放</source>
        <translation>Interface scale</translation>
    </message>
    <message>
        <source>电脑强度</source>
        <translation>Computer strength</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>辅助显示</source>
        <translation>Display aids</translation>
    </message>
    <message>
        <source>结束回合确认</source>
        <translation>Confirm end of turn</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>色盲友好</source>
        <translation>Colour-blind</translation>
    </message>
    <message>
        <source>高对比度</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>大字体</source>
        <translation>Large text</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>极快</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>完整规则</source>
        <translation>Full rules</translation>
    </message>
    <message>
        <source>经典规则</source>
        <translation>Classic rules</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>不询问</source>
        <translation>Don&apos;t ask</translation>
    </message>
    <message>
        <source>局势</source>
        <translation>Standing</translation>
    </message>
    <message>
        <source>音量 减小</source>
        <translation>Volume down</translation>
    </message>
    <message>
        <source>音量 增大</source>
        <translation>Volume up</translation>
    </message>
</context>
<context>
    <name>SettlementOverlay</name>
    <message>
        <source>游戏结束</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>再来一局</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>返回主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>对局报告</source>
        <translation>Match report</translation>
    </message>
</context>
<context>
    <name>SlotPanel</name>
    <message>
        <source>选择保存槽位</source>
        <translation>Choose a save slot</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StandingBar</name>
    <message>
        <source>政府方 %1%，政变方 %2%</source>
        <translation>Government %1%, coup %2%</translation>
    </message>
    <message>
        <source>局势（政府方胜率）</source>
        <translation>Standing (the government&apos;s chance to win)</translation>
    </message>
    <message>
        <source>专家估计的双方胜率，每次行动后更新</source>
        <translation>Both sides&apos; chances to win as the expert estimates them, after every action</translation>
    </message>
    <message>
        <source>局势</source>
        <translation>Standing</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>未找到中文字体，文字无法正常显示。请安装 fonts-noto-cjk，或在 设置 → 语言 中选择 English。</source>
        <translation>No Chinese font was found, so Chinese text cannot be shown. Install fonts-noto-cjk, or choose English in Settings → Language.</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>游戏说明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>读取存档</source>
        <translation>Load Game</translation>
    </message>
    <message>
        <source>战绩</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>创作声明</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出游戏</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>游戏规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>确定退出游戏？</source>
        <translation>Quit the game?</translation>
    </message>
    <message>
        <source>删除自动存档？</source>
        <translation>Delete the autosave?</translation>
    </message>
    <message>
        <source>删除槽位 %1 的存档？</source>
        <translation>Delete the save in slot %1?</translation>
    </message>
    <message>
        <source>%1
删除后无法恢复。</source>
        <translation>%1
Once deleted it cannot be restored.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>教程</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>第一次玩？先来一局教程吧</source>
        <translation>First time here? Try the tutorial</translation>
    </message>
    <message>
        <source>教程是一局真正的对局，一步一步教你出牌、行军、进攻和施加影响，每一步都可以跳过。
以后也可以从主菜单的「教程」进入。</source>
        <translation>The tutorial is a real match that shows you, step by step, how to play a card, march, attack and influence; every step can be skipped.
You can also start it later from Tutorial on the main menu.</translation>
    </message>
    <message>
        <source>开始教程</source>
        <translation>Start tutorial</translation>
    </message>
    <message>
        <source>直接开始</source>
        <translation>Just play</translation>
    </message>
</context>
<context>
    <name>TitleTexts</name>
    <message>
        <source>【胜利条件】
对局共9回合，第9回合结束后判定胜负。
政变方控制下列任意一组地点即获胜：
  ① %1
  ② %2
  ③ %3
都未达成但政变方控制%4时掷一颗骰子：6点政变方获胜，否则政府方获胜。
其余情况政府方获胜。占领的地点即使没有单位，也仍归占领方控制。

【回合流程】
1. 回合开始：本回合安排的事件立即生效，改变规则的效果持续到本回合结束。政变方的事件在第1–4回合，政府方的在第6–9回合，第5回合没有事件。
2. 补牌：双方把手牌补到3张；玩家选择克雷什时，每回合补到4张。
3. 对决：双方各打出一张力量牌（政变方3–5点，政府方2–4点）。点数高的一方先手，点数相同时政变方先手。打出的点数（加上事件的增减）就是本回合的行动点。
4. 行动：先手方用完行动点或结束回合后，另一方再行动；双方都没有行动点时，本回合结束。

【行动类型】
• 行军（1点）：把1个单位从己方地点沿道路移到相邻的己方地点或没有单位的地点；进入没有单位的地点即占领该地点。
• 施加影响（1点，每回合限一次）：选择与己方地点相邻、有单位的中立地点，掷一颗骰子：1–3成功，该地点连同其中的单位归己方；4–6失败，本回合的影响同样用掉。
• 进攻（2点）：从己方地点进攻相邻的敌方或中立地点（%5不能被进攻）；守方没有单位时直接占领。
  兵力比 = 出发地点的单位数 ÷ 守方单位数。兵力比≥2为A档，≥1.5为B档，≥1为C档，≥0.5为D档；不足0.5无法进攻。
  双方各掷一颗骰子：进攻方大2点或以上为有利，小2点或以上为不利，其余为中性。
  有利 / 中性 / 不利时的结果：A档 完胜 / 完胜 / 大胜；B档 大胜 / 小胜 / 僵持；C档 小胜 / 僵持 / 失败；D档 僵持 / 失败 / 失败。
  完胜：守方全灭，进攻方自选进入的单位数，全部进入即放弃出发地（电脑方至多留1个）。
  大胜：守方1个单位撤往相邻的己方地点（没有则损失，中立单位不撤退），其余全灭；进攻方1个单位进入。
  小胜：进攻方损失1个单位；守方同样撤退1个单位，该地点变为无人的中立地点。
  僵持：双方各损失1个单位。失败：进攻方损失1个单位。损失后至少留1个单位。
• 结束回合：放弃本回合剩余的行动点。
• 事件改变消耗与战斗：夜袭使政变方进攻只需1点；宵禁使政变方行军需2点；强行军、双线行军使本方行动点+2；暗流、封锁使政府方行动点-2（最低为0）；电波管制使政变方打出的牌少算2点（最低为1）；突袭使政变方本回合第一次进攻升高一档；巷战使政变方本回合进攻的骰子都算有利，精锐反击使政府方本回合第一次进攻的骰子算有利；城防使政府方防守时兵力多算1个单位。</source>
        <translation>[Victory]
A match lasts 9 rounds; the winner is decided after round 9.
The coup wins by holding any one of these sets of places:
  ① %1
  ② %2
  ③ %3
If it holds none of them but holds %4, one die is rolled: on a 6 the coup wins, otherwise the government.
In every other case the government wins. A place that was taken stays with its taker even without units.

[Round]
1. Start of the round: the round&apos;s scheduled event takes effect at once; effects that change the rules last until the end of the round. The coup&apos;s events fall on rounds 1–4, the government&apos;s on rounds 6–9; round 5 has none.
2. Draw: both sides fill their hands to 3 cards; a player who chose Kresh fills to 4 every round.
3. Duel: each side plays one strength card (coup 3–5, government 2–4). The higher card moves first; on a tie the coup does. The value played (with the event&apos;s change) is the side&apos;s action points for the round.
4. Actions: once the side moving first has spent its points or ended its turn, the other side acts; when neither side has points left, the round ends.

[Actions]
• March (1 point): move 1 unit along a road from a place of yours to an adjacent place of yours or an empty place; entering an empty place takes it.
• Influence (1 point, once a round): pick a neutral place with units next to a place of yours and roll one die: on 1–3 it succeeds, and the place with its units becomes yours; on 4–6 it fails, and the round&apos;s influence is spent all the same.
• Attack (2 points): attack an adjacent enemy or neutral place from a place of yours (%5 cannot be attacked); a place without defenders is taken at once.
  Force ratio = units in the place attacked from ÷ defending units. A ratio of 2 or more is tier A, 1.5 or more tier B, 1 or more tier C, 0.5 or more tier D; below 0.5 no attack is possible.
  Each side rolls one die: the attacker 2 or more higher is favourable, 2 or more lower unfavourable, anything else neutral.
  Results when favourable / neutral / unfavourable: tier A rout / rout / major victory; tier B major victory / minor victory / stalemate; tier C minor victory / stalemate / defeat; tier D stalemate / defeat / defeat.
  Rout: the defenders are wiped out; the attacker chooses how many units move in, and moving all of them in gives up the place attacked from (the computer leaves at most 1).
  Major victory: 1 defending unit retreats to an adjacent place of its side (with none, it is lost; neutral units do not retreat) and the rest are wiped out; 1 attacking unit moves in.
  Minor victory: the attacker loses 1 unit; the defender likewise retreats 1 unit, and the place becomes an empty neutral place.
  Stalemate: each side loses 1 unit. Defeat: the attacker loses 1 unit. A loss always leaves at least 1 unit.
• End turn: give up the round&apos;s remaining action points.
• Events change costs and combat: Night Raid makes the coup&apos;s attacks cost 1 point; Curfew makes the coup&apos;s marches cost 2 points; Forced March and Double March give their side +2 action points; Undercurrent and Blockade give the government −2 action points (not below 0); Radio Jamming counts the coup&apos;s card 2 points lower (not below 1); Surprise Strike raises the coup&apos;s first attack of the round by one tier; Street Fighting makes the dice of all the coup&apos;s attacks of the round favourable, Elite Counterattack those of the government&apos;s first attack; City Defences count the government&apos;s defenders as 1 unit more.</translation>
    </message>
    <message>
        <source>【关于本游戏】
《Valdmora v2.0》是一款以虚构故事为背景的桌面卡牌策略游戏。

【制作团队】
瓦尔德莫拉工作室

【重要声明】
1. 本游戏中的所有情节、事件与人物均为虚构，仅供娱乐。
2. 游戏中出现的地点均为游戏设定，不代表任何现实中的政治立场或主张。
3. 游戏中的阵营、势力与组织均为虚构，与任何现实中的政党、团体或组织无关。
4. 游戏中的角色均为虚构，如有雷同，纯属巧合。

【内容规范】
本游戏不包含任何政治宣传、意识形态推广或敏感信息传播。
游戏内容遵守相关法律法规，仅供娱乐休闲。

【立场声明】
本游戏不代表任何政治立场、观点或主张。
本游戏的开发者不支持任何暴力、违法活动或政治极端主义。

【版权声明】
本游戏的内容、美术资源与程序代码均为制作团队原创或经授权使用。
未经许可，禁止复制、修改或传播本游戏的任何部分。</source>
        <translation>[About this game]
&quot;Valdmora v2.0&quot; is a desktop card-and-strategy game set in a fictional story.

[Made by]
Valdmora Studio

[Important]
1. Every plot, event and person in this game is fictional and for entertainment only.
2. The places in the game belong to its setting and stand for no political position or view in the real world.
3. The sides, forces and organisations in the game are fictional and unrelated to any real party, group or organisation.
4. The characters in the game are fictional; any resemblance is coincidental.

[Content]
This game contains no political propaganda, promotion of any ideology or spreading of sensitive information.
Its content complies with the applicable laws and is meant for leisure only.

[Position]
This game represents no political position, view or claim.
Its developers support no violence, unlawful activity or political extremism.

[Copyright]
The game&apos;s content, art and program code are the developers&apos; own work or used with permission.
Copying, changing or passing on any part of this game without permission is prohibited.</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>点击任意处，或按回车、空格继续</source>
        <translation>Click anywhere, or press Enter or Space, to continue</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>事件</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>出牌</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>行军</source>
        <translation>March</translation>
    </message>
    <message>
        <source>进攻</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>施加影响</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>结束回合</source>
        <translation>End turn</translation>
    </message>
    <message>
        <source>电脑回合</source>
        <translation>Computer&apos;s turn</translation>
    </message>
    <message>
        <source>教程完成</source>
        <translation>Tutorial complete</translation>
    </message>
    <message>
        <source>教程 %1/%2 · %3</source>
        <translation>Tutorial %1/%2 · %3</translation>
    </message>
    <message>
        <source>行动类型</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>胜利条件</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>回合流程</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>回合开始时翻开事件：读完效果，按「继续」。</source>
        <translation>Each round opens with its event: read it, then press [Continue].</translation>
    </message>
    <message>
        <source>强行军：本回合行动点+2</source>
        <translation>Forced March: +2 action points this round</translation>
    </message>
    <message>
        <source>打出一张手牌（点击或按数字键），看比牌。</source>
        <translation>Play a card (click it or press its number) and watch the duel.</translation>
    </message>
    <message>
        <source>点数大者先行动</source>
        <translation>The higher card moves first</translation>
    </message>
    <message>
        <source>按「行 军」，点出发地和目的地，再按「确 认」。</source>
        <translation>Press [March], click an origin and a destination, then [Confirm].</translation>
    </message>
    <message>
        <source>每次1个单位，花1点</source>
        <translation>One unit at a time, 1 point</translation>
    </message>
    <message>
        <source>按「进 攻」，选出发地和目标，看过胜率再确认。</source>
        <translation>Press [Attack], pick an origin and a target, read the odds, confirm.</translation>
    </message>
    <message>
        <source>花2点，兵力比越大越稳</source>
        <translation>2 points; the higher the ratio, the safer</translation>
    </message>
    <message>
        <source>按「施加影响」，选相邻的中立地点，再确认。</source>
        <translation>Press [Influence], pick a neutral place next to yours, confirm.</translation>
    </message>
    <message>
        <source>掷1–3成功，每回合一次</source>
        <translation>A roll of 1–3 wins it; once a round</translation>
    </message>
    <message>
        <source>目标面板：第9回合结束时占住任意一组即获胜。</source>
        <translation>The goal panel: hold any one set after round 9 and you win.</translation>
    </message>
    <message>
        <source>读完按「知道了」</source>
        <translation>Press [Got it] when read</translation>
    </message>
    <message>
        <source>按「结束回合」，剩下的点数作废，轮到电脑。</source>
        <translation>Press [End turn]: points left are lost, the computer moves.</translation>
    </message>
    <message>
        <source>问你时再按「结束回合」</source>
        <translation>When asked, press [End turn] again</translation>
    </message>
    <message>
        <source>电脑在行动：每一步和理由都记在「战报」里。</source>
        <translation>The computer is moving: each move and its reason is in the log.</translation>
    </message>
    <message>
        <source>它的回合结束，教程就完成了</source>
        <translation>When its turn ends, so does the tutorial</translation>
    </message>
    <message>
        <source>教程完成！对局照常进行，不计入战绩。
规则随时按 F1 查看</source>
        <translation>Tutorial complete! The match goes on, outside your record.
Press F1 for the rules at any time</translation>
    </message>
    <message>
        <source> · 详见 F1「%1」</source>
        <translation> · More: F1 [%1]</translation>
    </message>
</context>
<context>
    <name>TutorialGuide</name>
    <message>
        <source>教程已结束，对局照常进行</source>
        <translation>Tutorial ended; the match goes on</translation>
    </message>
</context>
<context>
    <name>TutorialPanel</name>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>结束教程</source>
        <translation>End tutorial</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>这一步读完了（Enter）</source>
        <translation>Done reading this step (Enter)</translation>
    </message>
    <message>
        <source>跳过这一步（N）</source>
        <translation>Skip this step (N)</translation>
    </message>
    <message>
        <source>结束教程，对局照常进行（Esc）</source>
        <translation>End the tutorial; the match goes on (Esc)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>UnitSelectDialog</name>
    <message>
        <source>完胜！选择进入 %1 的单位数（0~%2）</source>
        <translation>Rout! Choose how many units move into %1 (0–%2)</translation>
    </message>
    <message>
        <source>减少一个单位</source>
        <translation>One unit fewer</translation>
    </message>
    <message>
        <source>增加一个单位</source>
        <translation>One unit more</translation>
    </message>
    <message>
        <source>将放弃 %1</source>
        <translation>%1 will be given up</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message numerus="yes">
        <source>进入 %n 个单位，留守 %1 个</source>
        <translation>
            <numerusform>%n unit moves in, %1 stay</numerusform>
            <numerusform>%n units move in, %1 stay</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>留守 %1：%n 单位</source>
        <translation>
            <numerusform>Staying in %1: %n unit</numerusform>
            <numerusform>Staying in %1: %n units</numerusform>
        </translation>
    </message>
</context>
</TS>
