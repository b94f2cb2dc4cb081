<tr><td class="leaders">[%Box1]</td><td class="leaders">[%Box2]</td><td class="leaders">[%Box3]</td><td class="leaders">[%Box4]</td></tr>
