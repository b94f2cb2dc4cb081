<tr><td>[%Box1]</td><td>[%Box2]</td><td>[%Box3]</td><td>[%Box4]</td></tr>
