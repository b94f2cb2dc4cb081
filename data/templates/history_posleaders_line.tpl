<tr><td class="leaders" valign="top">[%Box1]</td><td class="leaders" valign="top">[%Box2]</td><td class="leaders" valign="top">[%Box3]</td><td class="leaders" valign="top">[%Box4]</td></tr>
